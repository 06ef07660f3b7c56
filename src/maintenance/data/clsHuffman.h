#pragma once
// The program's own byte-oriented Huffman coder: it defines the backup file format ("HE3" coded,
// "HE0" stored), writes a backup of the database file and reads one back.
//
// Coded stream, numbers little-endian:
//   "HE3" CR | check byte (xor of all plain bytes) | plain length L (int32) | N (int16, 2..256)
//   | N pairs (byte value, code length 1..255), values ascending
//   | the code bits of the listed values, in the same order | the coded data
// Bits are packed from the least significant bit up; each bit section starts on a byte boundary
// and its last byte is padded with zeros. Stored stream: "HE0" CR followed by the plain bytes.
//
// Pure logic without widgets: progress goes out through Progress(), the messages of the file
// operations through Message(); the window connects them to its progress bar and dialog service.
#include "maintenance/data/HuffmanError.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class clsHuffman : public QObject
{
    Q_OBJECT
public:
    enum class MessageIcon { None, Information, Exclamation };
    Q_ENUM(MessageIcon)

    // A plain length must fit the signed 32-bit length field.
    static constexpr qint64 MaxPlainLength = 0x7FFFFFFF;

    explicit clsHuffman(QObject *parent = nullptr);

    // Backs SourceFile up into DestFile. Never throws: every failure is shown through Message()
    // and the previous DestFile stays as it was. Returns true when the backup was written.
    bool EncodeFile(const QString &SourceFile, const QString &DestFile);

    // Decodes the backup SourceFile into DestFile, replaced only once the whole stream has been
    // decoded and its check byte accepted. Throws HuffmanError. Memory stays bounded whatever
    // the size of the files.
    void decodificaFile(const QString &SourceFile, const QString &DestFile);
    // The same into the work file of the caller's open on WorkFile (in WorkFolder, named in the
    // messages), written in place through that descriptor: nothing of it needs keeping.
    void decodificaNelFile(const QString &SourceFile, int WorkFile, const QString &WorkFolder);

    // In place: the first ByteLen bytes of ByteArray become the backup stream / the plain data.
    void EncodeByte(QByteArray &ByteArray, qint64 ByteLen);
    void DecodeByte(QByteArray &ByteArray, qint64 ByteLen);

    // The same on text, one byte per character in the Windows-1252 code page.
    QString EncodeString(const QString &Text);
    QString DecodeString(const QString &Text);

    // Throws the "too large" error when ByteLen does not fit the length field.
    static void CheckPlainLength(qint64 ByteLen);

    // The text and icon EncodeFile shows for an error.
    static QString errorMessage(const HuffmanError &error);
    static MessageIcon errorIcon(const HuffmanError &error);

private:
    // EncodeFile's work: throws HuffmanError naming `source`.
    void codificaFile(const QString &SourceFile, const QString &DestFile, const QString &source);

signals:
    void Progress(int Procent);
    void Message(const QString &Text, clsHuffman::MessageIcon Icon);
};
