#include "check/KnownKeys.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

const QStringList &SettingsKeys()
{
    static const QStringList Keys{
        QStringLiteral("AutoPlay"),       QStringLiteral("FullScreenEnabled"), QStringLiteral("MainCaption"),
        QStringLiteral("ShowFlyByHints"), QStringLiteral("SplashImage"),       QStringLiteral("ShowSplashSec"),
        QStringLiteral("AboutFile"),      QStringLiteral("AboutCaption"),      QStringLiteral("WebSite"),
        QStringLiteral("Speeds"),         QStringLiteral("Captions"),          QStringLiteral("Remember"),
    };
    return Keys;
}

bool IsTagHintKey(const QString &Key)
{
    static const QRegularExpression Tag(QStringLiteral("^tag[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    return Tag.match(Key).hasMatch();
}

int EditDistance(const QString &A, const QString &B)
{
    const QString From = A.toCaseFolded();
    const QString To = B.toCaseFolded();
    // One row of the table at a time: Row[j] is the distance from the first i
    // letters of From to the first j of To.
    std::vector<int> Row(To.size() + 1);
    std::iota(Row.begin(), Row.end(), 0);
    for (qsizetype I = 1; I <= From.size(); ++I) {
        int Diagonal = Row[0];
        Row[0] = int(I);
        for (qsizetype J = 1; J <= To.size(); ++J) {
            const int Above = Row[J];
            Row[J] = std::min({Above + 1, Row[J - 1] + 1, Diagonal + (From[I - 1] == To[J - 1] ? 0 : 1)});
            Diagonal = Above;
        }
    }
    return Row[To.size()];
}

QString NearestKey(const QString &Key, const QStringList &Known)
{
    QString Nearest;
    int Best = std::numeric_limits<int>::max();
    for (const QString &Candidate : Known) {
        if (const int Distance = EditDistance(Key, Candidate); Distance < Best) {
            Best = Distance;
            Nearest = Candidate;
        }
    }
    return Nearest;
}
