#include "win32/options_dialog.h"

#include <commctrl.h>

#include <array>
#include <cwchar>

#include "settings/options_controls.h"
#include "settings/play_speed.h"
#include "settings/program_paths.h"
#include "win32/center_window.h"
#include "win32/dialog_items.h"
#include "win32/resource.h"
#include "win32/sound_file_chooser.h"

namespace {

// The program's icon resource at this size in pixels; empty when there is none.
OwnedIcon LoadIconResource(int id, int size) {
  return OwnedIcon(static_cast<HICON>(::LoadImageW(
      ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

using namespace options_controls;

// The resource script names the controls by the same numbers as the rest of the program.
static_assert(IDOK == kOk && IDCANCEL == kCancel && IDC_OPTIONS_DEFAULT == kDefault);
static_assert(IDC_ALWAYS_ON_TOP == kAlwaysOnTop && IDC_ALWAYS_HINT == kAlwaysHint &&
              IDC_MINIMIZE_TO_TRAY == kMinimizeToTray && IDC_ALWAYS_PLAY_AGAIN == kAlwaysPlayAgain);
static_assert(IDC_PLAY_SOUND_ON_STARTUP == kPlaySoundOnStartup && IDC_SOUND_FILE == kSoundFile &&
              IDC_TEST_SOUND == kTestSound && IDC_BROWSE_SOUND == kBrowse);
static_assert(IDC_PLAY_TIME == kPlayTime && IDC_PLAY_SPEED == kPlaySpeed &&
              IDC_PLAY_SPEED_GROUP == kPlaySpeedGroup);
static_assert(IDC_USE_HINT == kUseHint && IDC_USE_SCAN == kUseScan &&
              IDC_USE_DUAL_CLICKS == kUseDualClicks && IDC_ADVANCED_PLANNING == kAdvancedPlanning);

constexpr std::array<const wchar_t*, 7> kPlayTimes = {
    L"never stop", L"1 hour", L"2 hours", L"4 hours", L"8 hours", L"16 hours", L"24 hours"};

constexpr int kButtonIconSize = 16;

// A control of the dialog.
HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }

// The play-speed group's title for a step, from the string table ("Play Speed      %d").
std::wstring PlaySpeedTitle(int step) {
  const wchar_t* format = nullptr;
  const int length = ::LoadStringW(::GetModuleHandleW(nullptr), IDS_PLAY_SPEED_TITLE,
                                   reinterpret_cast<wchar_t*>(&format), 0);
  if (length <= 0 || format == nullptr) return {};
  const std::wstring pattern(format, static_cast<std::size_t>(length));
  std::array<wchar_t, 64> title{};
  std::swprintf(title.data(), title.size(), pattern.c_str(), step);
  return title.data();
}

// The slider is a common control: its window class is registered before the dialog is made.
void RegisterTrackbarClass() {
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&classes);
}

}  // namespace

COptionsDlg::COptionsDlg(const ProgramOptions& options, const CConfig& config, PlaySound playSound)
    : m_options(options), m_config(config), m_playSound(std::move(playSound)) {}

INT_PTR COptionsDlg::DoModal(HWND owner) {
  RegisterTrackbarClass();
  const INT_PTR result =
      ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PROGRAM_OPTIONS), owner,
                        &COptionsDlg::DialogProc, reinterpret_cast<LPARAM>(this));
  m_window = nullptr;
  m_browseIcon.reset();
  m_testSoundIcon.reset();
  return result == IDOK ? IDOK : IDCANCEL;
}

INT_PTR CALLBACK COptionsDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<COptionsDlg*>(lParam)->m_window = window;
  }
  auto* dialog = reinterpret_cast<COptionsDlg*>(::GetWindowLongPtrW(window, DWLP_USER));
  return dialog != nullptr ? dialog->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR COptionsDlg::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog();
      return TRUE;  // the system puts the focus on the first control
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      OnCommand(LOWORD(wParam));
      return TRUE;
    case WM_HSCROLL: OnHScroll(); return FALSE;  // the slider's own handling goes on
    default: return FALSE;
  }
}

void COptionsDlg::OnInitDialog() {
  CenterOverOwner(m_window);
  FillPlayTimes();
  SetUpSlider();
  SetButtonIcons();
  ShowMembers();
}

void COptionsDlg::OnCommand(int id) {
  switch (id) {
    case kAlwaysPlayAgain:
    case kPlaySoundOnStartup: ApplyEnablingRules(); break;
    case kTestSound: OnTestSound(); break;
    case kBrowse: OnBrowse(); break;
    case kDefault: OnDefault(); break;
    case kOk: OnOk(); break;
    case kCancel: ::EndDialog(m_window, IDCANCEL); break;
    default: break;
  }
}

void COptionsDlg::FillPlayTimes() {
  const HWND list = Item(m_window, kPlayTime);
  for (const wchar_t* entry : kPlayTimes) {
    ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  }
}

// Steps 1 (fast) to kPlaySpeedSliderLast (slow), a tick at each, one step per key or click.
void COptionsDlg::SetUpSlider() {
  const HWND slider = Item(m_window, kPlaySpeed);
  ::SendMessageW(slider, TBM_SETRANGE, TRUE, MAKELPARAM(1, kPlaySpeedSliderLast));
  ::SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
  ::SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
  ::SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
}

void COptionsDlg::SetButtonIcons() {
  m_browseIcon = LoadIconResource(IDI_BROWSE, kButtonIconSize);
  m_testSoundIcon = LoadIconResource(IDI_TEST_SOUND, kButtonIconSize);
  ::SendMessageW(Item(m_window, kBrowse), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(m_browseIcon.get()));
  ::SendMessageW(Item(m_window, kTestSound), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(m_testSoundIcon.get()));
}

// The members into the controls, the slider at the step PlaySpeed stands for, and the enabling
// rules.
void COptionsDlg::ShowMembers() {
  SetItemChecked(m_window, kAlwaysOnTop, m_options.AlwaysOnTop != 0);
  SetItemChecked(m_window, kAlwaysHint, m_options.AlwaysHint != 0);
  SetItemChecked(m_window, kMinimizeToTray, m_options.MinimizeToTray != 0);
  SetItemChecked(m_window, kAlwaysPlayAgain, m_options.AlwaysPlayAgain != 0);
  // A PlayTime off the list leaves the list without a selection.
  const bool listed =
      m_options.PlayTime >= 0 && m_options.PlayTime < static_cast<int>(kPlayTimes.size());
  ::SendMessageW(Item(m_window, kPlayTime), CB_SETCURSEL,
                 static_cast<WPARAM>(listed ? m_options.PlayTime : -1), 0);
  SetItemChecked(m_window, kPlaySoundOnStartup, m_options.PlaySoundStartup2 != 0);
  SetItemText(m_window, kSoundFile, m_options.SoundFile);
  SetItemChecked(m_window, kUseHint, m_options.UseWildCard != 0);
  SetItemChecked(m_window, kUseScan, m_options.WildBingosOnly != 0);
  SetItemChecked(m_window, kUseDualClicks, m_options.bUseDualClick != 0);
  SetItemChecked(m_window, kAdvancedPlanning, m_options.AdvancedPlanning != 0);

  // The slider keeps its step within its range; the group's title shows the quotient itself.
  const int step = PlaySpeedSliderStep(m_options.PlaySpeed, ReadPlaySpeedMin(m_config));
  ::SendMessageW(Item(m_window, kPlaySpeed), TBM_SETPOS, TRUE, step);
  ShowSliderStep(step);
  ApplyEnablingRules();
}

// The controls into the members; PlaySpeed is left to OK, which takes it from the slider.
void COptionsDlg::ReadMembers() {
  m_options.AlwaysOnTop = ItemFlag(m_window, kAlwaysOnTop);
  m_options.AlwaysHint = ItemFlag(m_window, kAlwaysHint);
  m_options.MinimizeToTray = ItemFlag(m_window, kMinimizeToTray);
  m_options.AlwaysPlayAgain = ItemFlag(m_window, kAlwaysPlayAgain);
  // CB_ERR, -1, when nothing is selected.
  m_options.PlayTime =
      static_cast<int>(::SendMessageW(Item(m_window, kPlayTime), CB_GETCURSEL, 0, 0));
  m_options.PlaySoundStartup2 = ItemFlag(m_window, kPlaySoundOnStartup);
  m_options.SoundFile = ItemText(m_window, kSoundFile);
  m_options.UseWildCard = ItemFlag(m_window, kUseHint);
  m_options.WildBingosOnly = ItemFlag(m_window, kUseScan);
  m_options.bUseDualClick = ItemFlag(m_window, kUseDualClicks);
  m_options.AdvancedPlanning = ItemFlag(m_window, kAdvancedPlanning);
}

// The Play Time list only matters when play starts again by itself, the sound file only when it
// is played.
void COptionsDlg::ApplyEnablingRules() {
  ReadMembers();
  EnableItem(m_window, kPlayTime, m_options.AlwaysPlayAgain != 0);
  const bool sound = m_options.PlaySoundStartup2 != 0;
  for (const int id : {kSoundFile, kTestSound, kBrowse}) EnableItem(m_window, id, sound);
}

void COptionsDlg::ShowSliderStep(int step) {
  SetItemText(m_window, kPlaySpeedGroup, PlaySpeedTitle(step));
}

int COptionsDlg::SliderStep() const {
  return static_cast<int>(::SendMessageW(Item(m_window, kPlaySpeed), TBM_GETPOS, 0, 0));
}

void COptionsDlg::OnHScroll() { ShowSliderStep(SliderStep()); }

// Every member at its default except nPredict, shown; nothing is saved before OK.
void COptionsDlg::OnDefault() {
  m_options = DefaultsKeepingPrediction(m_options);
  ShowMembers();
}

void COptionsDlg::OnTestSound() {
  ReadMembers();
  if (!m_options.SoundFile.empty() && m_playSound) {
    m_playSound(FindProgramFile(ProgramDirectory(), m_options.SoundFile));
  }
}

// The Open dialog belongs to this dialog, so it stays in front of it even when the options are
// kept above other windows.
void COptionsDlg::OnBrowse() {
  const std::optional<std::string> chosen =
      m_chooseSoundFile ? m_chooseSoundFile(m_window) : AskForSoundFile(m_window);
  if (!chosen) return;
  m_options.SoundFile = *chosen;
  SetItemText(m_window, kSoundFile, *chosen);
}

// PlaySpeed is the slider's step times PlaySpeedMin as the settings give it now.
void COptionsDlg::OnOk() {
  m_options.PlaySpeed = PlaySpeedForSliderStep(SliderStep(), ReadPlaySpeedMin(m_config));
  ReadMembers();
  ::EndDialog(m_window, IDOK);
}
