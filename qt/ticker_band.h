#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <string>

// The ticker's band: a child of the placeholder's parent that takes the placeholder's place and
// keeps it when the placeholder moves (the window collapsing or expanding), filled with the
// background colour and showing the line in the text colour, in the default font. A line that
// fits stays still; a longer one moves one character to the left per step, every 150 ms, and
// wraps around through " ... ". Paints only draw: the window repaints the band whenever
// something near it changes, and that never moves the text.
//
// The line is 8-bit text, one character per byte (Latin-1).
class TickerBand : public QWidget {
  Q_OBJECT

 public:
  TickerBand(QWidget& placeholder, QColor textColour, QColor backgroundColour);

  // Shows this line from where the last one had got to (from its start when that is beyond
  // its end).
  void SetLine(std::string line);
  const std::string& Line() const { return m_line; }
  // What the last paint drew.
  const QString& Drawn() const { return m_drawn; }
  // Follows the placeholder, moves a line that does not fit one character on and repaints; the
  // band's timer calls it every 150 ms.
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowPlaceholder();
  std::size_t FittingCharacters() const;

  QPointer<QWidget> m_placeholder;
  QColor m_textColour;
  QColor m_backgroundColour;
  QTimer m_step{this};
  std::string m_line;
  std::size_t m_offset = 0;
  QString m_drawn;
};
