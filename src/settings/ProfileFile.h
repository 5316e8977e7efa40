#pragma once
// ProfileFile: read-only access to a settings (INI) file with the semantics of the
// Windows profile functions, so that packages made for Windows read the same here.

#include <QString>
#include <QStringList>

#include <memory>

class ProfileText;

class ProfileFile
{
public:
    // Reads the whole file at once; a missing, unreadable or oversized file reads as
    // a file without sections, so every reader gets its defaults. The file is read
    // at each construction; what was made of the same bytes before is used again.
    explicit ProfileFile(const QString &FileName);
    // The settings FileName would give if it held Bytes; nothing is read.
    ProfileFile(const QString &FileName, const QByteArray &Bytes);

    QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;
    bool ReadBool(const QString &Section, const QString &Key, bool Default) const;
    // Key names of a section in file order, as many as fit the 16384-byte key list.
    QStringList ReadSection(const QString &Section) const;
    QString FileName() const;

    // Larger files are not settings files; they read as empty.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    static constexpr int MaxValueLength = 2047;
    static constexpr int KeyListBytes = 16384;

private:
    QString FFileName;
    std::shared_ptr<const ProfileText> FText;
};

// Decodes the bytes of a settings file: UTF-16 LE with its byte-order mark, UTF-8
// with or without one, and anything that is not valid UTF-8 as Windows-1252.
QString DecodeProfileText(const QByteArray &Bytes);

// The integer rule of the profile readers: decimal with an optional sign, or
// hexadecimal after "$", "0x" or "0X"; false when the text is anything else.
bool ParseProfileInteger(const QString &Text, int &Value);
