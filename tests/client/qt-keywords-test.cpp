// kiv.h after Qt's keyword macros (a Qt host built without QT_NO_KEYWORDS
// has `signals` defined as an access specifier): GIO's members of that name
// still compile, and the host's macro is left as it was.
#define signals public
#include "kiv.h"

#include <gtest/gtest.h>

#define QXTEST_TEXT(x) #x
#define QXTEST_EXPANDED(x) QXTEST_TEXT(x)

TEST(KivHeader, ComesAfterQtKeywords) {
  EXPECT_STREQ(QXTEST_EXPANDED(signals), "public");
  EXPECT_GT(sizeof(GDBusInterfaceInfo), 0u);
}
