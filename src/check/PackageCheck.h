#pragma once
// PackageCheck: every problem a package would meet in the player, found at once
// and told so that its publisher knows what to fix: the settings file and its
// values, the skin, the splash and About files, each video of the catalogue, and
// the engine's screen-capture decoder. Needs no window and no display.

#include <QList>
#include <QString>

#include <functional>

struct PackageProblem
{
    QString File; // relative to the package folder, or a name such as "video engine"
    QString Text; // what is wrong, and what to do
};

// The engine as the check asks it.
struct EngineProbe
{
    QString Error;                                           // why it did not start; empty when it did
    std::function<QString(const QString &File)> ProblemWith; // empty when it shows the file's video
    std::function<bool(const QString &Codec)> HasVideoDecoder;
};

// Why AppDir cannot be checked at all, as one line: no such folder, or a
// folder that is no package. Empty when it can be.
QString PackageFolderProblem(const QString &AppDir, const QString &ExeFileName);

// AppDir with a trailing '/'; ExeFileName names the settings file as the player
// does (Data/<name>.ini). A folder that cannot be checked is its only problem.
QList<PackageProblem> CheckPackage(const QString &AppDir, const QString &ExeFileName, const EngineProbe &Engine);

// One line a problem: "File: Text".
QString ProblemLine(const PackageProblem &Problem);
