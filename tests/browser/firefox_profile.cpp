#include "tests/browser/firefox_profile.h"

#include <fstream>
#include <sstream>
#include <string>

namespace browser_test {

namespace {

// Preferences that keep a fresh profile from showing anything but the page, or from reaching
// out to the network while the test runs.
constexpr const char* kQuietPreferences = R"(
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.page", 0);
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("startup.homepage_override_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
user_pref("browser.uitour.enabled", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.toolbars.bookmarks.visibility", "never");
user_pref("browser.translations.automaticallyPopup", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("toolkit.telemetry.enabled", false);
user_pref("toolkit.telemetry.unified", false);
user_pref("toolkit.telemetry.archive.enabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.newtabpage.activity-stream.feeds.telemetry", false);
user_pref("browser.newtabpage.activity-stream.telemetry", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.sessionstore.max_resumed_crashes", 0);
user_pref("toolkit.startup.max_resumed_crashes", -1);
user_pref("app.update.disabledForTesting", true);
user_pref("app.update.auto", false);
user_pref("app.update.checkInstallTime", false);
user_pref("app.normandy.enabled", false);
user_pref("app.shield.optoutstudies.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("extensions.getAddons.cache.enabled", false);
user_pref("browser.search.update", false);
user_pref("browser.region.update.enabled", false);
user_pref("browser.region.network.url", "");
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.safebrowsing.downloads.enabled", false);
user_pref("browser.safebrowsing.update.enabled", false);
user_pref("media.gmp-manager.updateEnabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("network.dns.disablePrefetch", true);
user_pref("network.prefetch-next", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.startup.homepage", "about:blank");
)";

std::string ScaleText(double scale) {
  std::ostringstream text;
  text << scale;
  return text.str();
}

bool WriteUserPreferences(const std::filesystem::path& directory, double scale) {
  std::ofstream file(directory / "user.js");
  file << kQuietPreferences << "user_pref(\"layout.css.devPixelsPerPx\", \"" << ScaleText(scale)
       << "\");\n";
  return static_cast<bool>(file.flush());
}

// Firefox takes a new window's size from the profile's store of window places (it has no
// command-line option that holds on X11); the place is left to the window manager.
bool WriteWindowSize(const std::filesystem::path& directory, int width, int height) {
  std::ofstream file(directory / "xulstore.json");
  file << R"({"chrome://browser/content/browser.xhtml":{"main-window":{"width":")" << width
       << R"(","height":")" << height << R"(","sizemode":"normal"}}})"
       << "\n";
  return static_cast<bool>(file.flush());
}

}  // namespace

bool WriteFirefoxProfile(const std::filesystem::path& directory, double scale, int windowWidth,
                         int windowHeight) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return false;
  return WriteUserPreferences(directory, scale) &&
         WriteWindowSize(directory, windowWidth, windowHeight);
}

}  // namespace browser_test
