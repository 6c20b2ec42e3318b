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

QByteArray withoutColumnWidths(const QByteArray &content)
{
    static const QList<QByteArray> widthKeys{"Channels", "DigitalChannels", "AnalogChannels", "Contact",
                                             "ExContact", "ContactGroups", "TextMessage", "ActionPress"};
    if (!content.startsWith(magic()))
        return content;
    QByteArray kept = magic();
    int at = magic().size();
    while (at + 4 <= content.size()) {
        const int keyBytes = int(qFromLittleEndian<quint32>(content.constData() + at));
        const int sizeAt = at + 4 + keyBytes;
        if (keyBytes < 1 || sizeAt + 4 > content.size())
            break;
        const int payloadBytes = qFromLittleEndian<qint32>(content.constData() + sizeAt);
        const int end = sizeAt + 4 + payloadBytes;
        if (payloadBytes < 0 || end > content.size())
            break;
        const QByteArray key = content.mid(at + 4, keyBytes - 1);
        if (!widthKeys.contains(key))
            kept += content.mid(at, end - at);
        at = end;
    }
    return kept + content.mid(at);
}

} // namespace SettingsFile
