// The gui tests' main: one QApplication for every case, on the offscreen platform unless the
// environment names another, with the program's font substitutions in place.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/fonts.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
