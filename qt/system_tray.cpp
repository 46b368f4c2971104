#include "qt/system_tray.h"

#include <QAction>
#include <QList>

namespace {

// The tray menu's commands.
constexpr int kRestoreCommand = 61728;
constexpr int kOptionsCommand = 32771;
constexpr int kExitCommand = 57665;

}  // namespace

CSystemTray::CSystemTray(SendCommand sendCommand, QObject* parent)
    : QObject(parent), m_sendCommand(std::move(sendCommand)) {
  BuildMenu();
}

CSystemTray::~CSystemTray() { Dispose(); }

// "&Restore", "&Options..." and "&Exit" with separators between them; each item sends its
// command.
void CSystemTray::BuildMenu() {
  const auto add = [this](const QString& text, int command) {
    QAction* action = m_menu.addAction(text);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { m_sendCommand(command); });
  };
  add(QStringLiteral("&Restore"), kRestoreCommand);
  m_menu.addSeparator();
  add(QStringLiteral("&Options..."), kOptionsCommand);
  m_menu.addSeparator();
  add(QStringLiteral("&Exit"), kExitCommand);
}

bool CSystemTray::Create(const QString& tooltip, const QIcon& icon) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    m_enabled = false;
    return false;
  }
  m_icon = std::make_unique<QSystemTrayIcon>(icon);
  m_icon->setToolTip(tooltip);
  m_icon->setContextMenu(&m_menu);
  connect(m_icon.get(), &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // StatusNotifier hosts report a click as Trigger and never a double click;
            // XEmbed trays report both, and restoring twice does no harm.
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
              OnDoubleClick();
            }
          });
  m_icon->show();
  m_enabled = true;
  m_outOfTray = false;
  return true;
}

bool CSystemTray::SetDefaultCommand(int item, bool byPosition) {
  m_defaultItem = item;
  m_defaultByPosition = byPosition;
  MarkDefaultItem();
  return true;
}

// The default item is drawn in bold.
void CSystemTray::MarkDefaultItem() {
  const QList<QAction*> actions = m_menu.actions();
  QAction* chosen = nullptr;
  for (int i = 0; i < actions.size(); ++i) {
    const bool match = m_defaultByPosition ? i == m_defaultItem
                                           : !actions[i]->isSeparator() &&
                                                 actions[i]->data().toInt() == m_defaultItem;
    if (match) chosen = actions[i];
  }
  m_menu.setDefaultAction(chosen);
  for (QAction* action : actions) {
    QFont font = action->font();
    font.setBold(action == chosen);
    action->setFont(font);
  }
}

bool CSystemTray::AddToTray() {
  if (!m_enabled) return false;
  if (m_outOfTray) m_icon->show();
  m_outOfTray = false;
  return true;
}

void CSystemTray::TakeFromTray() {
  if (!m_enabled || m_outOfTray) return;
  m_icon->hide();
  m_outOfTray = true;
}

void CSystemTray::Dispose() {
  if (!m_enabled) return;
  m_icon->hide();
  m_icon.reset();
  m_enabled = false;
}

void CSystemTray::OnDoubleClick() {
  if (!m_enabled) return;
  if (!m_defaultByPosition) {
    m_sendCommand(m_defaultItem);
    return;
  }
  const QList<QAction*> actions = m_menu.actions();
  if (m_defaultItem >= 0 && m_defaultItem < actions.size()) {
    m_sendCommand(actions[m_defaultItem]->data().toInt());
  }
}
