#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

// Drives modal dialogs of the calling thread from inside their own message loops. Each step
// waits for a visible dialog (class #32770) of this thread that its test accepts, then acts on
// it; steps are taken in order, one dialog each. A thread timer looks for the next step's
// dialog, and every modal loop (DialogBox, the system's Open dialog) runs thread timers, so a
// step may open a nested dialog that the next step drives. A step that leaves its dialog open
// (a failed assertion) is followed by Cancel, so that no test waits for a dialog for ever.
class ModalDialogDriver {
 public:
  using Accepts = std::function<bool(HWND dialog)>;
  using Act = std::function<void(HWND dialog)>;

  ModalDialogDriver();
  ~ModalDialogDriver();
  ModalDialogDriver(const ModalDialogDriver&) = delete;
  ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

  // A step for the dialog with this title.
  void OnDialog(std::wstring title, Act act);
  // A step for the first dialog that accepts says yes to.
  void OnDialog(Accepts accepts, Act act);

  // Whether every step has been taken.
  bool Done() const { return m_steps.empty(); }

 private:
  struct Step {
    Accepts accepts;
    Act act;
  };

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void TakeNextStep();
  HWND FindDialog(const Accepts& accepts) const;

  std::deque<Step> m_steps;
  UINT_PTR m_timer = 0;
};

// The window's text.
std::wstring WindowText(HWND window);
