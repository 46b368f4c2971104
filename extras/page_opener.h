#pragma once

#include <filesystem>
#include <functional>
#include <string>

// How the program's pages reach the desktop. Every page goes through a PageOpener, so each
// shell supplies its own way of opening them and a test can see what would be opened without a
// browser.
struct PageOpener {
  // A web address that passed IsOpenableWebAddress, opened in the default browser.
  std::function<void(const std::string& address)> openAddress;
  // One of the program's own files (the manual), opened with the program the desktop chooses.
  std::function<void(const std::filesystem::path& file)> openDocument;
};

// A web address from the settings file or a menu, opened only when it is an http or https
// address (IsOpenableWebAddress); false, with nothing opened, for any other.
bool OpenInBrowser(const std::string& address, const PageOpener& opener);
