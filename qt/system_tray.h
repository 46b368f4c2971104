#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

// The program's icon in the desktop's tray (StatusNotifier or XEmbed, whichever the desktop
// offers), with the tooltip, the menu of Restore, Options and Exit on a right click, and the
// default command on a click or double click. The commands go to the main window through
// sendCommand.
//
// While the desktop offers no tray the object stays disabled and every operation does nothing.
// Once created, the icon moves out of the tray and in again any number of times.
class CSystemTray : public QObject {
  Q_OBJECT

 public:
  using SendCommand = std::function<void(int commandId)>;

  explicit CSystemTray(SendCommand sendCommand, QObject* parent = nullptr);
  // The icon leaves the tray for good.
  ~CSystemTray() override;
  CSystemTray(const CSystemTray&) = delete;
  CSystemTray& operator=(const CSystemTray&) = delete;

  // Puts the icon with this tooltip into the tray; false, and disabled from then on, when the
  // desktop has no tray.
  bool Create(const QString& tooltip, const QIcon& icon);
  // The menu item a click on the icon stands for: the item with this command id, or with
  // byPosition the item at this position. The item is shown as the menu's default.
  bool SetDefaultCommand(int item, bool byPosition);
  // True when the icon is in the tray afterwards.
  bool AddToTray();
  void TakeFromTray();
  void Dispose();

  bool IsEnabled() const { return m_enabled; }
  bool IsOutOfTray() const { return m_outOfTray; }
  // Whether the icon shows in the tray now.
  bool IsShown() const { return m_icon != nullptr && m_icon->isVisible(); }
  QMenu& Menu() { return m_menu; }
  // What a click or a double click does: the default command sent to the main window.
  void OnDoubleClick();

 private:
  void BuildMenu();
  void MarkDefaultItem();

  SendCommand m_sendCommand;
  bool m_enabled = false;
  bool m_outOfTray = false;
  int m_defaultItem = 0;
  bool m_defaultByPosition = true;
  QMenu m_menu;
  std::unique_ptr<QSystemTrayIcon> m_icon;
};
