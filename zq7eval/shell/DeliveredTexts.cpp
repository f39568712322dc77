/*
 * Compares a settings value with the delivered Japanese texts and returns its translation on a
 * match, or the value unchanged.
 */
#include "shell/DeliveredTexts.h"

#include <QCoreApplication>

namespace DeliveredTexts {
namespace {

// The Japanese values of zq7eval.ini as delivered; the translation carries their English.
const char *const Context = "DeliveredTexts";
// The first two entries differ only in the width of the space after ZQ-7; the comparison is exact,
// so each spelling needs its own entry.
const char *const DeliveredValues[] = {
    QT_TRANSLATE_NOOP("DeliveredTexts", "ZQ-7　8接点ボード評価ﾌﾟﾛｸﾞﾗﾑ"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "ZQ-7 8接点ボード評価ﾌﾟﾛｸﾞﾗﾑ"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "ZQ-7 無線データモジュール評価用"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "対応ボード : 8接点入力 / 8接点出力"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "最新情報は下記ホームページをご覧下さい。"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "ご質問はお買い上げの販売店へお問い合わせ下さい。"),
    QT_TRANSLATE_NOOP("DeliveredTexts", "本ソフトウェアは評価専用です。"),
};

} // namespace

QString shown(const QString &value)
{
    for (const char *delivered : DeliveredValues) {
        if (value == QString::fromUtf8(delivered))
            return QCoreApplication::translate(Context, delivered);
    }
    return value;
}

} // namespace DeliveredTexts
