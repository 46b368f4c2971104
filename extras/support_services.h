#pragma once

#include <string_view>

#include "extras/page_opener.h"
#include "platform/window_queries.h"

// The support services the Help and Options menus call: the maker's forum and feature-request
// pages, the manual shipped with the program and the maker's bug page. Each opens its page in
// the desktop's default browser and returns; nothing is reported.
class SupportServices {
 public:
  // windows: where the titles of the windows a bug report names are read.
  SupportServices(const WindowQueries& windows, PageOpener opener);

  // The bug page, told what the user was doing (context, e.g. "hlpmenu") and, when window is
  // not kNoWindow, the title of the game's window.
  void BugReport(std::string_view context, WindowHandle window) const;
  // The maker's forum.
  void Forum() const;
  // The user manual: the first copy found beside the program, in the installed tree or in the
  // source tree it was built from; the maker's home page when there is none.
  void HelpFile() const;
  // The maker's page for asking for a feature.
  void RequestAFeature() const;

 private:
  void Open(std::string_view address) const;

  const WindowQueries& m_windows;
  PageOpener m_opener;
};
