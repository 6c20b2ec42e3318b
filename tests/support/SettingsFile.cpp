#include "SettingsFile.h"

#include <QFile>
#include <QList>
#include <QtEndian>

namespace SettingsFile {

static QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray magic()
{
    return QByteArrayLiteral("settings_tv520k_v0");
}

QByteArray section(const QByteArray &key, const QByteArray &payload)
{
    return le32(quint32(key.size() + 1)) + key + QByteArray(1, '\0') + le32(quint32(payload.size())) + payload;
}

QByteArray comName(qint16 number)
{
    QByteArray b(2, 0);
    qToLittleEndian(number, b.data());
    return section("COM_NAME", b);
}

QByteArray recentFiles(const QStringList &paths)
{
    QByteArray payload;
    for (const QString &p : paths) {
        payload += le32(quint32(p.size() * 2));
        for (QChar c : p) {
            QByteArray u(2, 0);
            qToLittleEndian(c.unicode(), u.data());
            payload += u;
        }
    }
    return section("RECENT_FILES", payload);
}

void write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray withoutSections(const QByteArray &content, const QList<QByteArray> &keys)
{
    const QByteArray head = magic();
    if (!content.startsWith(head))
        return content;
    QByteArray out = head;
    int at = head.size();
    while (at < content.size()) {
        if (content.size() - at < 4)
            return content;
        const quint32 keyLength = qFromLittleEndian<quint32>(content.constData() + at);
        if (keyLength < 1 || keyLength > quint32(content.size() - at - 8))
            return content;
        const QByteArray key = content.mid(at + 4, int(keyLength) - 1);
        const quint32 size = qFromLittleEndian<quint32>(content.constData() + at + 4 + keyLength);
        const int end = at + 8 + int(keyLength) + int(size);
        if (size > quint32(content.size()) || end > content.size())
            return content;
        if (!keys.contains(key))
            out += content.mid(at, end - at);
        at = end;
    }
    return out;
}

QList<QByteArray> tableKeysBut(const QList<QByteArray> &kept)
{
    QList<QByteArray> keys;
    for (const char *key : {"Channels", "DigitalChannels", "AnalogChannels", "Contact", "ExContact", "ContactGroups",
                            "TextMessage", "ActionPress"})
        if (!kept.contains(key))
            keys << key;
    return keys;
}

} // namespace SettingsFile
