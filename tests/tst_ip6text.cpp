// IPv6 texts are read as QHostAddress reads the forms a person types: the Tier III address book
// writes the bytes of every compressed address it accepts, so the reading must not drift from
// the usual one. What only Qt's own leniency reads is refused, like any malformed address.
#include "core/areas/Ip6Text.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// What QHostAddress makes of the text: whether it is an IPv6 address, and its bytes.
bool hostAddress(const QString &text, std::array<quint8, 16> &bytes)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR raw = address.toIPv6Address();
    for (int i = 0; i < 16; ++i)
        bytes[size_t(i)] = raw[i];
    return true;
}

QString hexOf(const std::array<quint8, 16> &bytes)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes.data()), 16).toHex(' '));
}

} // namespace

class Ip6TextTest : public QObject
{
    Q_OBJECT

private:
    // Our reading of the text against QHostAddress's: what we read, Qt reads as the same bytes;
    // with `same`, we also read everything Qt reads.
    void compare(const QString &text, bool same)
    {
        std::array<quint8, 16> ours{};
        std::array<quint8, 16> theirs{};
        const bool read = parseIp6Text(text, ours);
        const bool expected = hostAddress(text, theirs);
        if (read || same)
            QVERIFY2(read == expected, qPrintable(QStringLiteral("\"%1\": %2").arg(text).arg(expected ? "refused" : "accepted")));
        if (read)
            QVERIFY2(ours == theirs, qPrintable(QStringLiteral("\"%1\": %2, not %3").arg(text, hexOf(ours), hexOf(theirs))));
    }

private slots:
    void knownFormsAreReadAsQHostAddressReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"::", "::1", "1::", "fe80::1", "2001:db8::1", "2001:db8::", "::ffff:1.2.3.4",
                                 "::1.2.3.4", "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8", "1:2:3:4:5:6::8",
                                 "1:2:3:4:5:6:7:8", "1::2::3", ":::", "1:::2", "12345::1", "fe80::1%eth0",
                                 "fe80::1%", "%::", " fe80::1 ", "0x12345::", "-1::", "::1.2.3", "::1.2.3.4.5",
                                 "::01.2.3.4", "::0.0.0.0", "::256.1.1.1", "::1.2.3.04", "1.2::3.4",
                                 "::1:2:3:4:5:6:1.2.3.4", "::ffff:1.2.3.4:5", "g::1", "::1 2", "ABCD::EF01",
                                 "::\u00e41", "1:2:3:4:5:6:7:8:9", "::1:2:3:4:5:6:7:8", "0::0", "0000::0000",
                                 "00000::0", "::1:2:3:4:5:6:7", "1::2:3:4:5:6:7", "::ffff:0x1.2.3.4"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void knownFormsAreReadAsQHostAddressReadsThem()
    {
        QFETCH(QString, text);
        compare(text, true);
    }

    // Qt reads these too, through the C number reader under it and a "::" that stands for no group.
    void qtsLeniencyIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("blank inside") << QStringLiteral("fe80:: 1");
        QTest::newRow("tab inside") << QStringLiteral("fe80::\t1");
        QTest::newRow("0x before a group") << QStringLiteral("0x1::2");
        QTest::newRow("+ before the first group") << QStringLiteral("+1::");
        QTest::newRow("+ before the last group") << QStringLiteral("::+1");
        QTest::newRow(":: after eight groups") << QStringLiteral("1:2:3:4:5:6:7:8::");
    }
    void qtsLeniencyIsRefused()
    {
        QFETCH(QString, text);
        std::array<quint8, 16> bytes{};
        QVERIFY(!parseIp6Text(text, bytes));
    }

    // A text that ends early at a NUL names no address, though the part before it would.
    void nulInsideIsRefused()
    {
        std::array<quint8, 16> bytes{};
        QVERIFY(parseIp6Text(QStringLiteral("fe80::1"), bytes));
        QVERIFY(!parseIp6Text(QStringLiteral("fe80::1") + QChar(0) + QStringLiteral("2"), bytes));
    }

    // Texts of the characters a person types in an address, each with a "::": nothing Qt refuses
    // is read (Qt reads some malformed ones that we refuse).
    void randomTextsAreReadAsQHostAddressReadsThem()
    {
        const QString alphabet = QStringLiteral("0123456789abcdefABCDEF:::::....%");
        QRandomGenerator random(20261216);
        for (int n = 0; n < 200000; ++n) {
            QString text;
            const int length = int(random.bounded(2, 24));
            for (int i = 0; i < length; ++i)
                text += alphabet.at(int(random.bounded(alphabet.size())));
            const int at = int(random.bounded(text.size() + 1));
            text.insert(at, QStringLiteral("::"));
            compare(text, false);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Addresses built group by group, in every compressed form: a "::" for any run of zero
    // groups, digits with and without leading zeros in either case, now and then an IPv4 tail,
    // a zone or blanks around. Each is read as built, and as QHostAddress reads it.
    void builtAddressesAreReadAsQHostAddressReadsThem()
    {
        QRandomGenerator random(1216);
        for (int n = 0; n < 100000; ++n) {
            std::array<quint8, 16> built{};
            const bool withIp4 = random.bounded(3) == 0;
            const int groups = withIp4 ? 6 : 8;
            // Where the zero groups begin, and how many; an IPv4 tail may also follow six groups.
            const int zerosFrom = int(random.bounded(groups + (withIp4 ? 1 : 0)));
            const int zeros = zerosFrom == groups ? 0 : int(random.bounded(1, groups - zerosFrom + 1));
            QStringList before;
            QStringList after;
            for (int g = 0; g < groups; ++g) {
                if (g >= zerosFrom && g < zerosFrom + zeros)
                    continue;
                const quint16 value = random.bounded(4) == 0 ? 0 : quint16(random.bounded(0x10000));
                built[size_t(2 * g)] = quint8(value >> 8);
                built[size_t(2 * g + 1)] = quint8(value);
                QString digits = QString::number(value, 16);
                if (random.bounded(2))
                    digits = digits.rightJustified(int(random.bounded(digits.size(), 5)), QLatin1Char('0'));
                if (random.bounded(2))
                    digits = digits.toUpper();
                (g < zerosFrom ? before : after) << digits;
            }
            QString text = before.join(QLatin1Char(':'));
            if (zeros > 0)
                text += QStringLiteral("::") + after.join(QLatin1Char(':'));
            if (withIp4) {
                QStringList parts;
                for (int i = 0; i < 4; ++i) {
                    const quint8 part = quint8(random.bounded(256));
                    built[size_t(12 + i)] = part;
                    parts << QString::number(part);
                }
                if (!text.endsWith(QLatin1Char(':')))
                    text += QLatin1Char(':');
                text += parts.join(QLatin1Char('.'));
            }
            if (random.bounded(8) == 0)
                text += QStringLiteral("%eth0");
            if (random.bounded(8) == 0)
                text = QStringLiteral(" %1\t").arg(text);

            std::array<quint8, 16> ours{};
            std::array<quint8, 16> theirs{};
            QVERIFY2(parseIp6Text(text, ours) && ours == built, qPrintable(QStringLiteral("\"%1\": %2").arg(text, hexOf(ours))));
            QVERIFY2(hostAddress(text, theirs) && theirs == built, qPrintable(QStringLiteral("\"%1\": %2 by Qt").arg(text, hexOf(theirs))));
        }
    }
};

QTEST_MAIN(Ip6TextTest)
#include "tst_ip6text.moc"
