#include "qt/glimfield_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "app/button_pictures.h"
#include "app/control_ids.h"
#include "app/main_window_layout.h"
#include "qt/main_menu.h"
#include "qt/options_dialog.h"
#include "qt/qt_geometry.h"
#include "qt/qt_icon.h"
#include "screen/visibility_check.h"
#include "settings/start_expanded.h"

namespace {

constexpr int kMainSkin = 577;
constexpr int kMainIcon = 128;
const QString kCaption = QStringLiteral("Tessaro 2.2 - Pogo Version");

// The news categories this program shows, in this order.
const std::vector<std::string> kTickerCategories = {"ALL", "GLIMFIELD", "PUZZLE", "POGO"};

// Read afresh at each question, as the user may let go of the key meanwhile.
bool ControlKeyHeld() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// A fixed-size window of its own in the task bar, with a minimise and a close box: no
// maximise box, no sizing border, and transient for no other window.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

CGlimfieldDlg::CGlimfieldDlg(const Platform& platform, const CConfig& config, QWidget* parent)
    : CSkinDialog(kMainSkin, parent),
      m_platform(platform),
      m_config(config),
      m_options(LoadOptions(m_config)),
      m_board(platform),
      m_icon(LoadIconResource(kMainIcon)),
      m_timers([this](int id) { m_logic.OnTimer(id); }),
      m_logic(m_board, platform, m_options, *this, m_timers) {
  // On top from the start when the options say so: changing this before the window first shows
  // would make Qt replace the native window as it maps it.
  setWindowFlags(kMainWindowFlags);
  setWindowFlag(Qt::WindowStaysOnTopHint, m_options.AlwaysOnTop != 0);
  setWindowTitle(kCaption);
  MakeControls();
  ConnectCommands();
  PlaceAtWorkAreaCorner();
}

CGlimfieldDlg::~CGlimfieldDlg() {
  // The worker asks the board view for repaints; it ends before the view does, or the program
  // ends here when it is stuck.
  m_board.StopAutoPlayBeforeDestruction();
  m_board.m_invalidateView = nullptr;
}

// The controls of the window: the menu bar over the client area, the board view, the four
// buttons with their captions and the ticker's placeholder, in the expanded layout.
void CGlimfieldDlg::MakeControls() {
  m_menuBar = new QMenuBar(this);
  // The menu stays in the window even where the desktop offers a global menu bar, so the
  // client area always starts below it.
  m_menuBar->setNativeMenuBar(false);
  BuildMainMenu(*m_menuBar, m_commands);
  const int menuHeight = m_menuBar->sizeHint().height();
  m_menuBar->setGeometry(0, 0, kMainClientSize.width, menuHeight);
  SetClientTop(menuHeight);
  setFixedSize(ToQSize(kMainClientSize) + QSize(0, menuHeight));

  m_boardView = new BoardView(m_board, this);
  m_boardView->setObjectName(QString::number(kBoardViewControl));
  const QRect viewArea = ToQRect(kBoardViewArea);
  m_boardView->setGeometry(QRect(ClientToWidget(viewArea.topLeft()), viewArea.size()));

  ShowHintButton().setText(QStringLiteral("Show Hint"));
  StartButton().setText(QStringLiteral("Start"));
  PlayHintButton().setText(QStringLiteral("Play Hint"));
  CollapseButton().setText(QStringLiteral("Collapse"));
  for (const ButtonPlace& place : kMainButtonPlaces) {
    Button(place.id)->setObjectName(QString::number(place.id));
  }

  m_placeholder = new QWidget(this);
  m_placeholder->setObjectName(QString::number(kTickerPlaceholder));
  m_placeholder->hide();
}

void CGlimfieldDlg::ConnectCommands() {
  connect(&ShowHintButton(), &QAbstractButton::clicked, this, [this] { m_logic.OnShowHint(); });
  connect(&StartButton(), &QAbstractButton::clicked, this, [this] { m_logic.OnStartStop(); });
  connect(&PlayHintButton(), &QAbstractButton::clicked, this, [this] { m_logic.OnPlayHint(); });
  connect(&CollapseButton(), &QAbstractButton::clicked, this, [this] { OnCollapseExpand(); });
  m_commands.Set(kRestoreCommand, [this] { OnRestore(); });
  m_commands.Set(kOptionsCommand, [this] { OnOptions(); });
  m_commands.Set(kExitCommand, [this] { OnExit(); });
}

void CGlimfieldDlg::PlaceAtWorkAreaCorner() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().topLeft());
  }
}

void CGlimfieldDlg::showEvent(QShowEvent* event) {
  CSkinDialog::showEvent(event);
  if (!m_initialised) OnInitDialog();
}

// The steps of the initialisation, in their order. X11 window managers own the window menu, so
// no About entry is added to it; high resolutions are Qt's device pixel ratio, so the window
// keeps its size in logical pixels and its proportions.
void CGlimfieldDlg::OnInitDialog() {
  m_initialised = true;
  setWindowIcon(m_icon);
  RecordOwnWindow();

  // The board view: the board paints it and the worker asks for its repaints.
  m_boardView->show();
  m_board.m_invalidateView = m_boardView->RepaintRequester();

  SetExpanded(true);
  if (!ReadStartsExpanded(m_config)) OnCollapseExpand();

  if (m_extensions.buildRoomsMenu) {
    if (QMenu* rooms = FindMenu(*m_menuBar, QStringLiteral("&Rooms"))) {
      m_extensions.buildRoomsMenu(*rooms);
    }
  }
  if (m_extensions.createTrayIcon) m_extensions.createTrayIcon();

  m_logic.ApplyOptions(true);
  m_logic.StartMonitoring();

  PlaceButtons();
  const QSize client(ClientRect().Width(), ClientRect().Height());
  m_placeholder->setGeometry(
      ToQRect(TickerPlaceholderArea({client.width(), client.height()})).translated(0, ClientTop()));
  StartTicker();
}

// The buttons at their places in the layout the window shows now.
void CGlimfieldDlg::PlaceButtons() {
  const int shift = IsExpanded() ? 0 : -kCollapseHeight;
  for (const ButtonPlace& place : kMainButtonPlaces) {
    Button(place.id)->setGeometry(
        QRect(ClientToWidget(ToQPoint(place.at) + QPoint(0, shift)), ToQSize(kMainButtonSize)));
  }
}

void CGlimfieldDlg::StartTicker() {
  if (!ControlKeyHeld() && m_extensions.configureTicker) {
    m_extensions.configureTicker(*m_placeholder, kTickerCategories);
  }
  if (!ControlKeyHeld() && m_extensions.startTicker) m_extensions.startTicker();
}

void CGlimfieldDlg::OnCollapseExpand() {
  m_nCollapseOffset = kCollapseHeight;
  const bool collapse = IsExpanded();
  const int shift = collapse ? -kCollapseHeight : kCollapseHeight;
  m_boardView->setVisible(!collapse);
  for (QWidget* control :
       {static_cast<QWidget*>(&StartButton()), static_cast<QWidget*>(&ShowHintButton()),
        static_cast<QWidget*>(&PlayHintButton()), static_cast<QWidget*>(&CollapseButton()),
        m_placeholder}) {
    control->move(control->pos() + QPoint(0, shift));
  }
  setFixedSize(width(), height() + shift);
  CollapseButton().setText(collapse ? QStringLiteral("Expand") : QStringLiteral("Collapse"));
  CollapseButton().LoadBitmaps(collapse ? kExpandPictures : kCollapsePictures);
  SetExpanded(!collapse);
  update();
}

void CGlimfieldDlg::OnRestore() {
  showNormal();
  // Showing a hidden window again may have given it a new native window.
  RecordOwnWindow();
  raise();
  activateWindow();
  UpdateTrayIcon(m_options.MinimizeToTray != 0);
}

void CGlimfieldDlg::OnOptions() {
  COptionsDlg dialog(
      m_options, m_config, [this](const std::string& path) { PlaySoundFile(path); }, this);
  if (dialog.exec() != QDialog::Accepted) return;
  m_options = dialog.Options();
  SaveOptions(m_options, m_config);
  m_logic.ApplyOptions(false);
}

// A dialog that is not shown ignores close() and would leave the program running without any
// window; rejecting ends it in every state.
void CGlimfieldDlg::OnExit() { reject(); }

void CGlimfieldDlg::closeEvent(QCloseEvent* event) {
  event->accept();
  OnExit();
}

void CGlimfieldDlg::changeEvent(QEvent* event) {
  CSkinDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() ||
      m_options.MinimizeToTray == 0) {
    return;
  }
  if (!m_extensions.addToTray || !m_extensions.addToTray()) return;
  // Hidden once the window manager has finished minimising it.
  QTimer::singleShot(0, this, [this] {
    if (isMinimized()) hide();
  });
}

// The native window as it is now: Qt replaces it when the window is shown after its top-most
// flag changed, and the widget's own id is not updated then.
void CGlimfieldDlg::RecordOwnWindow() {
  s_hOwnMainWnd = WindowHandle(windowHandle() != nullptr ? windowHandle()->winId() : winId());
}

void CGlimfieldDlg::SetText(int line, const std::string& text) {
  CSkinDialog::SetText(line, text.c_str(), true);
}

void CGlimfieldDlg::RepaintBoardView() { m_boardView->update(); }

CBitmapBtn* CGlimfieldDlg::Button(int id) {
  switch (id) {
    case kStartStopButton: return &StartButton();
    case kShowHintButton: return &ShowHintButton();
    case kPlayHintButton: return &PlayHintButton();
    case kCollapseButton: return &CollapseButton();
    default: return nullptr;
  }
}

void CGlimfieldDlg::EnableButton(int id, bool enable) {
  if (CBitmapBtn* button = Button(id)) button->setEnabled(enable);
}

void CGlimfieldDlg::ShowStopButton(bool stop) {
  StartButton().setText(stop ? QStringLiteral("Stop") : QStringLiteral("Start"));
  StartButton().LoadBitmaps(stop ? kStopPictures : kStartPictures);
}

void CGlimfieldDlg::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CGlimfieldDlg::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

// Top-most is changed on the existing window: the widget's flags are only recorded, since
// setting them through the widget would destroy and re-create the native window.
void CGlimfieldDlg::BringToForeground(bool topMost) {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != topMost) {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) window->setFlags(flags);
  }
  raise();
  activateWindow();
}

// Qt places windows in device-independent pixels; the logic speaks screen pixels.
Rect CGlimfieldDlg::WorkArea() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return {};
  const QRect area = screen->availableGeometry();
  const qreal ratio = screen->devicePixelRatio();
  const QPoint topLeft = (QPointF(area.topLeft()) * ratio).toPoint();
  const QPoint bottomRight =
      (QPointF(area.topLeft() + QPoint(area.width(), area.height())) * ratio).toPoint();
  return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

void CGlimfieldDlg::MoveWindowTo(Point topLeft) {
  const qreal ratio = screen() != nullptr ? screen()->devicePixelRatio() : 1.0;
  move((QPointF(topLeft.x, topLeft.y) / ratio).toPoint());
}

void CGlimfieldDlg::PlaySoundFile(const std::string& path) {
  if (m_sound) m_sound->Play(path);
}

void CGlimfieldDlg::UpdateTrayIcon(bool minimizeToTray) {
  if (minimizeToTray) {
    if (m_extensions.addToTray) m_extensions.addToTray();
  } else if (isVisible() && m_extensions.takeFromTray) {
    m_extensions.takeFromTray();
  }
}
