#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Listing the tests at build time runs this too, without the test environment: the platform
// and the runtime folder are set here, not only by ctest.
void prepareEnvironment(const QTemporaryDir &runtime)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
}

// The screens under test show Japanese text; without a Japanese font every text check fails
// for a reason that has nothing to do with the code.
bool japaneseFontInstalled()
{
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

} // namespace

// The one entry point of every test executable.
int main(int argc, char **argv)
{
    const QTemporaryDir runtime;
    prepareEnvironment(runtime);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests) && !japaneseFontInstalled()) {
        std::fputs("No Japanese font is installed (scripts/setup installs fonts-noto-cjk).\n",
                   stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}
