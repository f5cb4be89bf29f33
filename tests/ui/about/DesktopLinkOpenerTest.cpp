// SPDX-License-Identifier: GPL-3.0-or-later
// Tests the desktop opener: web and mail links reach the desktop, anything else is refused.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

#include "ui/about/DesktopLinkOpener.h"

namespace ui {
namespace {

// Stands in for the desktop's handler of a scheme, so no real program is started.
class RecordingUrlHandler : public QObject {
  Q_OBJECT

 public:
  // Holds the URLs in the order they arrived. The handler lives as long as the fixture, so a test
  // that opens several links has to clear this between them.
  std::vector<QUrl> opened;

 public slots:
  // Has to stay a slot with this name: QDesktopServices finds it at run time through the string
  // "Open" given in SetUp, so the compiler will not notice a rename.
  void Open(const QUrl& url) { opened.push_back(url); }
};

class DesktopLinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, &handler, "Open");
  }
  // Handlers are registered for the whole process and point at this fixture's member, so they have
  // to go before the fixture is destroyed.
  void TearDown() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  // Schemes that should be refused are caught as well: if one got through to the desktop, the
  // handler would record it and the refusal test would fail, with no program started.
  static constexpr const char* kSchemes[] = {"https", "http",       "mailto",
                                             "file",  "javascript", "ftp"};
  RecordingUrlHandler handler;
};

TEST_F(DesktopLinkOpenerTest, HandsWebAndMailLinksToTheDesktop) {
  for (const char* link : {"https://tavolen.example.org/", "http://tavolen.example.org/games/",
                           "mailto:tavolen@example.org"}) {
    handler.opened.clear();
    const LinkOpenResult result = OpenLinkOnDesktop({QUrl(QLatin1String(link)), nullptr, true});
    EXPECT_FALSE(result.error.has_value()) << link;
    EXPECT_FALSE(IsOpenFailureCode(result.code)) << link;
    // Asserts rather than expects, because opened[0] below must not be read from an empty vector.
    ASSERT_EQ(handler.opened.size(), 1u) << link;
    EXPECT_EQ(handler.opened[0], QUrl(QLatin1String(link)));
  }
}

struct RefusalCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* what;
  QUrl target;
  int errorNumber;
};

class DesktopLinkRefusalTest : public DesktopLinkOpenerTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DesktopLinkRefusalTest, RefusesWithAnErrorAndNeverAsksTheDesktop) {
  const LinkOpenResult result = OpenLinkOnDesktop({GetParam().target, nullptr, true});
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->number, GetParam().errorNumber);
  EXPECT_FALSE(result.error->description.isEmpty());
  EXPECT_TRUE(handler.opened.empty());
}

// Empty and unparsable URLs expect the invalid number; URLs that parse but have another scheme
// expect the refused number. "games/index.html" belongs to the second group: it parses, yet has no
// scheme at all.
INSTANTIATE_TEST_SUITE_P(
    Links, DesktopLinkRefusalTest,
    ::testing::Values(RefusalCase{"Empty", QUrl(), kLinkInvalidErrorNumber},
                      RefusalCase{"Malformed", QUrl("http://[::1"), kLinkInvalidErrorNumber},
                      RefusalCase{"LocalFile", QUrl("file:///etc/passwd"), kLinkRefusedErrorNumber},
                      RefusalCase{"Script", QUrl("javascript:alert(1)"), kLinkRefusedErrorNumber},
                      RefusalCase{"Ftp", QUrl("ftp://tavolen.example.org/"),
                                  kLinkRefusedErrorNumber},
                      RefusalCase{"Relative", QUrl("games/index.html"), kLinkRefusedErrorNumber}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ui

#include "DesktopLinkOpenerTest.moc"
