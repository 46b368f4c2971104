#include "win32/program_extensions.h"

#include <optional>
#include <string>

#include "win32/main_window.h"
#include "win32/options_dialog.h"
#include "win32/sound_file_player.h"

namespace {

// The Program Options dialog over the window's settings; its Test button plays with the
// system's wave player, as the start-up sound does.
std::optional<ProgramOptions> EditOptions(const CConfig& config, HWND owner,
                                          const ProgramOptions& options) {
  COptionsDlg dialog(options, config, [](const std::string& path) { PlayWaveFile(path); });
  if (dialog.DoModal(owner) != IDOK) return std::nullopt;
  return dialog.Options();
}

}  // namespace

void InstallProgramExtensions(CGlimfieldDlg& window) {
  window.GetExtensions().editOptions = [&window](HWND owner, const ProgramOptions& options) {
    return EditOptions(window.Config(), owner, options);
  };
}
