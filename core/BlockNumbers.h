#pragma once

// The 17 configuration blocks by number: block i is area i of RadioConfig and model i of the
// editor.
namespace Block {
enum Number : int {
    HardwareInfo = 0,
    GeneralParametr = 1,
    SoundEvent = 2,
    Position = 3,
    DigitalChannel = 4,
    AnalogChannel = 5,
    Contacts = 6,
    ReceivGroups = 7,
    ScanChannel = 8,
    ManDown = 9,
    AnalogSignal = 10,
    Tier3 = 11,
    ExtendetContacts = 12,
    TextMessages = 13,
    FastClickAction = 14,
    ClientCoefficientPower = 15, // read only, never written
    ConfigNet = 16,
    Count = 17,
};
} // namespace Block
