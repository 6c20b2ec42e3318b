// IPv6 texts are read as QHostAddress reads them: the Tier III address book writes the bytes
// of every compressed address it accepts, so the reading must not drift from the usual one.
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
    void compare(const QString &text)
    {
        std::array<quint8, 16> ours{};
        std::array<quint8, 16> theirs{};
        const bool read = parseIp6Text(text, ours);
        const bool expected = hostAddress(text, theirs);
        QVERIFY2(read == expected, qPrintable(QStringLiteral("\"%1\": %2").arg(text).arg(expected ? "refused" : "accepted")));
        if (expected)
            QVERIFY2(ours == theirs, qPrintable(QStringLiteral("\"%1\": %2, not %3").arg(text, hexOf(ours), hexOf(theirs))));
    }

private slots:
    void knownFormsAreReadAsQHostAddressReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"::", "::1", "1::", "fe80::1", "2001:db8::1", "2001:db8::", "::ffff:1.2.3.4",
                                 "::1.2.3.4", "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8", "1:2:3:4:5:6::8",
                                 "1:2:3:4:5:6:7:8", "1::2::3", ":::", "1:::2", "12345::1", "fe80::1%eth0",
                                 "fe80::1%", "%::", " fe80::1 ", "fe80::\t1", "fe80:: 1", "0x1::2", "0x12345::",
                                 "+1::", "-1::", "::1.2.3", "::1.2.3.4.5", "::01.2.3.4", "::0.0.0.0",
                                 "::256.1.1.1", "::1.2.3.04", "1.2::3.4", "::1:2:3:4:5:6:1.2.3.4",
                                 "::ffff:1.2.3.4:5", "g::1", "::1 2", "ABCD::EF01", "::\u00e41", "1:2:3:4:5:6:7:8:9",
                                 "1:2:3:4:5:6:7:8::", "::1:2:3:4:5:6:7:8", "0::0", "0000::0000", "00000::0"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void knownFormsAreReadAsQHostAddressReadsThem()
    {
        QFETCH(QString, text);
        compare(text);
    }

    // Texts of the characters that matter, each with a "::", as the address editor passes them.
    void randomTextsAreReadAsQHostAddressReadsThem()
    {
        const QString alphabet = QStringLiteral("0123456789abcdefABCDEFxX:::::....%+- \t");
        QRandomGenerator random(20261216);
        for (int n = 0; n < 200000; ++n) {
            QString text;
            const int length = int(random.bounded(2, 24));
            for (int i = 0; i < length; ++i)
                text += alphabet.at(int(random.bounded(alphabet.size())));
            const int at = int(random.bounded(text.size() + 1));
            text.insert(at, QStringLiteral("::"));
            compare(text);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Addresses built group by group: a "::" anywhere, now and then an IPv4 tail, odd digits.
    void builtAddressesAreReadAsQHostAddressReadsThem()
    {
        const QStringList groups{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("ffff"), QStringLiteral("12345"),
                                 QStringLiteral("0x1"), QStringLiteral("+2"), QStringLiteral(" 3"), QStringLiteral("Db8"),
                                 QStringLiteral("00000"), QStringLiteral("0000")};
        const QStringList parts{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("255"), QStringLiteral("256"),
                                QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral(" 7"), QStringLiteral("+3"),
                                QStringLiteral("0x1"), QStringLiteral("65535")};
        QRandomGenerator random(1216);
        for (int n = 0; n < 100000; ++n) {
            QStringList address;
            const int count = int(random.bounded(0, 9));
            for (int i = 0; i < count; ++i)
                address << groups.at(int(random.bounded(groups.size())));
            QString text = address.join(QLatin1Char(':'));
            if (random.bounded(3) == 0) {
                QStringList ip4;
                for (int i = 0; i < 4; ++i)
                    ip4 << parts.at(int(random.bounded(parts.size())));
                text += (text.isEmpty() ? QString() : QStringLiteral(":")) + ip4.join(QLatin1Char('.'));
            }
            text.insert(int(random.bounded(text.size() + 1)), QStringLiteral("::"));
            compare(text);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(Ip6TextTest)
#include "tst_ip6text.moc"
