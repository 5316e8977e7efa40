#pragma once
// Pictures in the formats Qt lacks (metafiles, PCX, run-length TGA) come from
// packages nobody checked, and GraphicsMagick cannot be stopped once it draws
// one: they are decoded in a child process, the program itself started with
// a hidden option, under limits of CPU time, memory and wall-clock time. A
// child that runs out, fails or says anything unexpected gives no picture, as
// a damaged file does, and the next picture gets a new child.
//
// One child decodes every picture asked for in one go (a skin's seventy
// pictures as a window is built): starting the program costs far more than
// decoding a small picture. It is let go when the event loop next turns.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class QProcess;

namespace ForeignPictures {

// The hidden option: "<program> --decode-pictures", the files' names on
// standard input and their pictures on standard output.
inline constexpr char Option[] = "--decode-pictures";
// What a child may take for each picture: seconds of CPU and of the clock (and
// as long again to start), and bytes of memory in all.
inline constexpr int Seconds = 2;
inline constexpr qint64 MemoryBytes = qint64(2) << 30;

// In the child: decodes each file named on standard input and writes its
// picture to standard output, until standard input ends; the process's exit
// code.
int ServeStandardStreams();

// In the parent: children of Program that decode pictures.
class ChildDecoder
{
public:
    explicit ChildDecoder(QString Program);
    ~ChildDecoder();
    ChildDecoder(const ChildDecoder &) = delete;
    ChildDecoder &operator=(const ChildDecoder &) = delete;

    // The picture the child gives for FileName, or a null one.
    QImage Decode(const QString &FileName);
    // Lets the child go; the next picture starts another.
    void End();
    // From now until this is destroyed, every picture Qt cannot read is
    // decoded here.
    void Install();

private:
    bool Start();
    void Kill();

    QString Program;
    std::unique_ptr<QProcess> Child;
    // Receives the queued end of a child once the event loop turns.
    QObject EndContext;
    bool Installed = false;
};

} // namespace ForeignPictures
