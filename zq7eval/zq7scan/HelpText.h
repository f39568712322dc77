#pragma once

#include <QString>

// The --help text; the manual page is made from it, so its layout is the one help2man reads.
QString helpText();
QString versionText();
