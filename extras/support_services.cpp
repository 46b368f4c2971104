#include "extras/support_services.h"

#include <filesystem>
#include <string>
#include <utility>

#include "extras/maker_site.h"
#include "extras/support_requests.h"
#include "settings/program_paths.h"

SupportServices::SupportServices(const WindowQueries& windows, PageOpener opener)
    : m_windows(windows), m_opener(std::move(opener)) {}

void SupportServices::BugReport(std::string_view context, WindowHandle window) const {
  Open(BugReportAddress(m_windows, context, window));
}

void SupportServices::Forum() const { Open(maker_site::kForumPage); }

void SupportServices::HelpFile() const {
  const std::filesystem::path manual =
      FindManual(ManualPlaces(ProgramDirectory(), TESSARO_MANUAL_SOURCE));
  if (manual.empty()) {
    Open(maker_site::kHomePage);
    return;
  }
  // The program's own file, not an address from the settings: opened as a local document.
  if (m_opener.openDocument) m_opener.openDocument(manual);
}

void SupportServices::RequestAFeature() const { Open(maker_site::kRequestFeaturePage); }

void SupportServices::Open(std::string_view address) const {
  OpenInBrowser(std::string(address), m_opener);
}
