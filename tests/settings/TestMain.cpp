// SPDX-License-Identifier: GPL-3.0-or-later
// The settings tests' entry point: a core application, as the game has, around the tests.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
