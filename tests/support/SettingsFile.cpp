/*
 * Assembles settings-file bytes by hand. Every section is a little-endian u32 key length that
 * counts a trailing NUL, then the key, that NUL, a u32 payload length and the payload. The
 * column-width and recent-file helpers build only payloads and wrap them with section. A whole
 * file is therefore magic() followed by sections, concatenated in whatever order the test wants.
 */
#include "SettingsFile.h"

#include <QFile>
#include <QtEndian>

namespace SettingsFile {

// Four bytes, lowest first: 300 becomes 2C 01 00 00.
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
    // For section("COM_NAME", two bytes): 09 00 00 00, the eight key bytes, 00, 02 00 00 00, then
    // the payload, 19 bytes in all.
    return le32(quint32(key.size() + 1)) + key + QByteArray(1, '\0') + le32(quint32(payload.size())) + payload;
}

QByteArray comName(qint16 number)
{
    QByteArray b(2, 0);
    qToLittleEndian(number, b.data());
    return section("COM_NAME", b);
}

QByteArray columnWidths(const QByteArray &key, const QList<QPair<QByteArray, quint16>> &columns)
{
    QByteArray payload;
    for (const auto &column : columns) {
        // One two-byte buffer is reused, first for the name length and then for the width;
        // {"Column_Name", 300} adds 0B 00, the eleven name bytes, then 2C 01.
        QByteArray u(2, 0);
        qToLittleEndian(quint16(column.first.size()), u.data());
        payload += u + column.first;
        qToLittleEndian(column.second, u.data());
        payload += u;
    }
    return section(key, payload);
}

QByteArray positionWidths()
{
    // Each columnWidths call yields a whole section, so the order of the sums is the order in the
    // file.
    return columnWidths("Channels", {{"Column_TypePosition", 180}, {"Column_IndexList", 300}});
}

QByteArray digitalChannelWidths()
{
    return columnWidths("DigitalChannels",
                        {{"Column_Name", 300}, {"Column_Regim", 100}, {"Column_Slot", 100}, {"Column_Colour", 100},
                         {"Column_ChannelReceiv", 150}, {"Column_ChannelTransmit", 150}, {"Column_Power", 100},
                         {"Column_RSSI", 100}, {"Column_GPS", 80}, {"Column_Acs", 80}, {"Column_CallAbonnent", 300},
                         {"Column_ReceivGroup", 150}, {"Column_SendInfo", 80}, {"Column_TimeSendInfoAbonnent", 100}});
}

QByteArray analogChannelWidths()
{
    return columnWidths("AnalogChannels",
                        {{"Column_Name", 300}, {"Column_ChannelReceiv", 150}, {"Column_ChannelTransmit", 150},
                         {"Column_Power", 110}, {"Column_SignalCalling1", 130}, {"Column_SignalCalling2", 130},
                         {"Column_FreqStep", 110}, {"Column_CorrVoice", 140}, {"Column_Receiv_Canon", 185},
                         {"Column_Receiv_TPL", 130}, {"Column_Receiv_DCS", 100}, {"Column_Receiv_InvDCS", 130},
                         {"Column_Transmit_Subton", 110}, {"Column_Transmit_TPL", 140}, {"Column_Transmit_DCS", 120},
                         {"Column_Transmit_InvDCS", 150}});
}

QByteArray builtTableWidths()
{
    return positionWidths() + digitalChannelWidths() + analogChannelWidths() +
           columnWidths("Contact", {{"Column_Name", 300}, {"Column_Type", 170}, {"Column_DMR_ID", 150}}) +
           columnWidths("ExContact", {{"Column_Name", 300}, {"Column_Type", 70}, {"Column_Address", 290}}) +
           columnWidths("ContactGroups", {{"Column_Name", 130}, {"Column_DMRID", 120}}) +
           columnWidths("TextMessage", {{"Column_Message", 500}}) +
           columnWidths("ActionPress", {{"Column_Type", 150}, {"Column_Contact", 150}, {"Column_Message", 300}});
}

QByteArray recentFiles(const QStringList &paths)
{
    QByteArray payload;
    for (const QString &p : paths) {
        // The length counts bytes, two per UTF-16 unit, so "ab" gives 04 00 00 00 61 00 62 00.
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
    // Truncate replaces any earlier content rather than appending to it.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace SettingsFile
