#pragma once
// What the tests of the real Qt front end share: where screenshots go. Their
// main() (QtTestMain.cpp) runs them on the offscreen platform.
#include <QDir>
#include <QString>

namespace testing_support {

// build/screenshots/<name>, the folder made when missing.
inline QString ScreenshotPath(const char* name) {
    const QString dir = QString(QUORREL_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

}  // namespace testing_support
