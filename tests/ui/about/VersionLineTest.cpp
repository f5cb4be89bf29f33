// SPDX-License-Identifier: GPL-3.0-or-later
// Tests the version line: name, major.minor, and the build suffix for a non-zero revision.
#include <gtest/gtest.h>

#include "ui/about/VersionLine.h"

namespace ui {
namespace {

// Checks FormatVersionLine against a table of version numbers and the exact text expected for
// each. One parameterised test body runs once for each row, and the row's three numbers also form
// the name of its test.
struct VersionCase {
  unsigned major;
  unsigned minor;
  unsigned revision;
  const char* expected;
};

class VersionLineTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionLineTest, FormatsTitleVersionAndBuild) {
  const VersionCase& version = GetParam();
  EXPECT_EQ(
      FormatVersionLine(QStringLiteral("Tavolen"), version.major, version.minor, version.revision)
          .toStdString(),
      version.expected);
}

// Revision 0 drops the suffix, 1 and 42 are padded to 001 and 042, and 1234 shows that three
// digits are a minimum, not a limit. The minor number is not padded.
INSTANTIATE_TEST_SUITE_P(Revisions, VersionLineTest,
                         ::testing::Values(VersionCase{1, 0, 0, "Tavolen 1.0"},
                                           VersionCase{1, 0, 1, "Tavolen 1.0 (Build 001)"},
                                           VersionCase{2, 3, 42, "Tavolen 2.3 (Build 042)"},
                                           VersionCase{1, 12, 999, "Tavolen 1.12 (Build 999)"},
                                           VersionCase{10, 0, 1234, "Tavolen 10.0 (Build 1234)"}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                           const VersionCase& version = info.param;
                           // Test names cannot contain dots, so 2.3 with revision 42 becomes
                           // V2_3_42. Two rows with the same three numbers would clash.
                           return "V" + std::to_string(version.major) + "_" +
                                  std::to_string(version.minor) + "_" +
                                  std::to_string(version.revision);
                         });

}  // namespace
}  // namespace ui
