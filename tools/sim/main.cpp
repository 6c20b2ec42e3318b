// A simulated station on a pseudo-terminal, for trying the configurator without a station.
#include "sim/StationSimulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QDataStream>
#include <QTextCodec>
#include <QTextStream>

#include <csignal>
#include <ctime>
#include <iterator>

namespace {

// Set only by the signal handler and polled by the main loop. Being volatile sig_atomic_t lets the
// write made inside a handler be seen by the loop.
volatile std::sig_atomic_t interrupted = 0;

// Installed for SIGINT and SIGTERM. It only raises the flag, so the loop in main ends after its
// current pause and prints "stopped".
void onSignal(int)
{
    interrupted = 1;
}

// Serves the blocks of a "*.tv520k" file: u32 count, per block u16 version, u32 length, bytes.
bool loadConfigFile(const QString &path, SimBlockStation &station)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 count = 0;
    in >> count;
    // A count above the station's number of blocks rejects the whole file before any block is set.
    if (count > quint32(SimBlockStation::kBlocks))
        return false;
    for (quint32 block = 0; block < count; ++block) {
        quint16 version = 0;
        quint32 length = 0;
        in >> version >> length;
        // Checks the header read, and that the stated length fits in what remains of the file. A
        // truncated or oversized block fails the load, but the blocks already set stay set.
        if (in.status() != QDataStream::Ok || length > quint32(file.size() - file.pos()))
            return false;
        const QByteArray bytes = file.read(qint64(length));
        // A zero-length block, or a read giving nothing, keeps its version but is marked absent.
        if (bytes.isEmpty()) {
            station.setBlockEntry(quint16(block), version, SimBlockStation::AbsentBlock);
            continue;
        }
        // Blocks 3, 4, 5 and 8 are band blocks, and the same bytes are served for both their VHF
        // and UHF halves. Every other block is served as common data.
        const bool band = block == 3 || block == 4 || block == 5 || block == 8;
        station.setBlockEntry(quint16(block), version,
                              band ? SimBlockStation::BandBlock : SimBlockStation::CommonBlock);
        if (band) {
            station.setBlockData(quint16(block), bytes, SimBlockStation::Vhf);
            station.setBlockData(quint16(block), bytes, SimBlockStation::Uhf);
        } else {
            station.setBlockData(quint16(block), bytes, SimBlockStation::Common);
        }
    }
    return true;
}

QByteArray contactsBlock()
{
    struct Contact {
        const char *name;
        quint8 type;
        quint32 id;
    };
    static const Contact contacts[] = {{"Диспетчер", 0, 1001}, {"Бригада 1", 1, 2001},
                                       {"Бригада 2", 1, 2002}};
    QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
    // Layout: bytes 01 00, a one-byte count, then for each contact a 16-byte Windows-1251 name, a
    // type byte and a 24-bit little-endian id. For example, id 2001 = 0x0007D1 is stored as D1 07
    // 00.
    QByteArray block = QByteArray::fromHex("0100");
    block.append(char(std::size(contacts)));
    for (const Contact &c : contacts) {
        QByteArray name = codec->fromUnicode(QString::fromUtf8(c.name)).left(16);
        // left(16) above keeps the name at most 16 bytes, so the padding count is never negative.
        name.append(QByteArray(16 - name.size(), '\0'));
        block += name;
        block.append(char(c.type));
        block.append(char(c.id & 0xFF));
        block.append(char((c.id >> 8) & 0xFF));
        block.append(char((c.id >> 16) & 0xFF));
    }
    return block;
}

QByteArray textMessagesBlock()
{
    static const char *messages[] = {"На связи", "Вызываю диспетчера"};
    // Layout: bytes 00 00, a one-byte count, then for each message its length in UTF-16 units as a
    // little-endian u16, followed by each unit little-endian. For example, "На связи" has 8 units,
    // so it is stored as 08 00 followed by 16 bytes.
    QByteArray block = QByteArray::fromHex("0000");
    block.append(char(std::size(messages)));
    for (const char *text : messages) {
        const QString message = QString::fromUtf8(text);
        block.append(char(message.size() & 0xFF));
        block.append(char(message.size() >> 8));
        for (QChar ch : message) {
            block.append(char(ch.unicode() & 0xFF));
            block.append(char(ch.unicode() >> 8));
        }
    }
    return block;
}

// The table blocks, which need no more than their version to read as empty tables; the
// parameter blocks are left out, so a read and a write of the demo station go through.
void loadDemoConfig(SimBlockStation &station)
{
    // These blocks get version 0 and an absent entry. Blocks named nowhere in this function get no
    // entry at all.
    for (quint16 block : {0, 1, 2, 9, 11, 15, 16})
        station.setBlockEntry(block, 0, SimBlockStation::AbsentBlock);
    station.setBlockData(6, contactsBlock());
    station.setBlockData(13, textMessagesBlock());
    station.setBlockData(14, QByteArray::fromHex("000002000000FF02000101"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.contains("-h") || args.contains("--help")) {
        out << "usage: torva-station-sim [COM number] [config.tv520k]\n"
               "Serves a simulated TORVA station on a pseudo-terminal until interrupted.\n";
        return 0;
    }

    int com = 5;
    QString configPath;
    // Each argument is either a port number 1..256, which sets com, or else the config path; for
    // each, the last one given wins. For example, "7 demo.tv520k" gives COM7 and that file, while
    // "0" or "300" is taken as a path.
    for (int i = 1; i < args.size(); ++i) {
        bool isNumber = false;
        const int number = args.at(i).toInt(&isNumber);
        if (isNumber && number >= 1 && number <= 256)
            com = number;
        else
            configPath = args.at(i);
    }

    StationSimulator sim(com);
    if (!sim.isOpen()) {
        err << "cannot open a pseudo-terminal\n";
        return 1;
    }

    // Demo station: firmware 2.266:3:4, PC clock, a little GPS, a steady monitor.
    sim.setFirmwareVersion(QByteArray::fromHex("020A010304"));
    sim.setBootVersion(QByteArray::fromHex("010200"));
    sim.setClockMode(StationSimulator::PcClock);
    sim.setAccelerometer(-16384, 1200, -800);
    sim.setNmea({StationSimulator::nmeaSentence("GPRMC,120000.000,A,5545.1234,N,03736.5678,E,0.0,0.0,150624,,,A")
                     + StationSimulator::nmeaSentence("GPVTG,0.0,T,,M,0.0,N,4.5,K,A"),
                 StationSimulator::nmeaSentence("GPGGA,120000.000,5545.1234,N,03736.5678,E,1,05,1.2,152.3,M,14.0,M,,")
                     + StationSimulator::nmeaSentence("GPGSA,A,3,05,12,17,,,,,,,,,,1.8,1.2,1.3"),
                 StationSimulator::nmeaSentence("GPGSV,1,1,03,05,45,120,38,12,70,300,42,17,20,045,30")},
                1000);
    // With no path, the built-in demo blocks are served. A file that fails to load ends the
    // program with status 1 before anything is printed on stdout.
    if (configPath.isEmpty())
        loadDemoConfig(sim.blocks());
    else if (!loadConfigFile(configPath, sim.blocks())) {
        err << "cannot read " << configPath << "\n";
        return 1;
    }

    out << "COM" << com << " " << sim.slaveName() << "  TORVA_COM_PORTS=" << sim.comPortsValue()
        << "\n";
    out.flush();

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Qt events are handled in a polling loop rather than app.exec(), so the signal flag is
    // checked between rounds. Each pause is 100·1000·1000 ns = 0.1 s, so a signal ends the loop
    // within about that time.
    while (!interrupted) {
        QCoreApplication::processEvents();
        struct timespec pause {0, 100 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    out << "stopped\n";
    return 0;
}
