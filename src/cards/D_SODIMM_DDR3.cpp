// DDR3 SO-DIMM socket, in the three namings the boards' memory controllers
// expect. One table describes the socket; the Gallowyn variant writes the
// controller's names in lower case, the Sorrevan variant uses the plain
// SSTL-15 standards on the data lanes.
#include <string>

#include "cards/PinMap.h"
#include "cards/SocketMaps.h"
#include "platform/Text.h"

namespace {

// Differential strobes and clocks. arg: RESET_n, EVENT_n, SDA, SCL;
// argB: SA[0..1].
const pinmap::Row kDdr3[] = {
    {"4-7", "DQ[4],DQ[0],DQ[5],DQ[1]", "inout", "SSTL-15 Class I", ""},
    {"10", "DQS_n[0]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"11", "DM[0]", "out", "SSTL-15 Class I", ""},
    {"12", "DQS[0]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"15-18", "DQ[2],DQ[6],DQ[3],DQ[7]", "inout", "SSTL-15 Class I", ""},
    {"21-24", "DQ[8],DQ[12],DQ[9],DQ[13]", "inout", "SSTL-15 Class I", ""},
    {"27", "DQS_n[1]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"28", "DM[1]", "out", "SSTL-15 Class I", ""},
    {"29", "DQS[1]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"30", "RESET_n", "out", "arg", ""},
    {"33-36", "DQ[10],DQ[14],DQ[11],DQ[15]", "inout", "SSTL-15 Class I", ""},
    {"39-42", "DQ[16],DQ[20],DQ[17],DQ[21]", "inout", "SSTL-15 Class I", ""},
    {"45", "DQS_n[2]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"46", "DM[2]", "out", "SSTL-15 Class I", ""},
    {"47", "DQS[2]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"50-53", "DQ[22],DQ[18],DQ[23],DQ[19]", "inout", "SSTL-15 Class I", ""},
    {"56-59", "DQ[28],DQ[24],DQ[29],DQ[25]", "inout", "SSTL-15 Class I", ""},
    {"62", "DQS_n[3]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"63", "DM[3]", "out", "SSTL-15 Class I", ""},
    {"64", "DQS[3]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"67-70", "DQ[26],DQ[30],DQ[27],DQ[31]", "inout", "SSTL-15 Class I", ""},
    {"73-74", "CKE[0..1]", "out", "SSTL-15 Class I", ""},
    {"78-80", "A[15],BA[2],A[14]", "out", "SSTL-15 Class I", ""},
    {"83-86", "A[12],A[11],A[9],A[7]", "out", "SSTL-15 Class I", ""},
    {"89-92", "A[8],A[6],A[5],A[4]", "out", "SSTL-15 Class I", ""},
    {"95-98", "A[3..0]", "out", "SSTL-15 Class I", ""},
    {"101-104", "CK[0],CK[1],CK_n[0],CK_n[1]", "out", "Differential 1.5-V SSTL Class I", ""},
    {"107-110", "A[10],BA[1],BA[0],RAS_n", "out", "SSTL-15 Class I", ""},
    {"113-116", "WE_n,CS_n[0],CAS_n,ODT[0]", "out", "SSTL-15 Class I", ""},
    {"119-121", "A[13],ODT[1],CS_n[1]", "out", "SSTL-15 Class I", ""},
    {"129-132", "DQ[32],DQ[36],DQ[33],DQ[37]", "inout", "SSTL-15 Class I", ""},
    {"135", "DQS_n[4]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"136", "DM[4]", "out", "SSTL-15 Class I", ""},
    {"137", "DQS[4]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"140-143", "DQ[38],DQ[34],DQ[39],DQ[35]", "inout", "SSTL-15 Class I", ""},
    {"146-149", "DQ[44],DQ[40],DQ[45],DQ[41]", "inout", "SSTL-15 Class I", ""},
    {"152", "DQS_n[5]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"153", "DM[5]", "out", "SSTL-15 Class I", ""},
    {"154", "DQS[5]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"157-160", "DQ[42],DQ[46],DQ[43],DQ[47]", "inout", "SSTL-15 Class I", ""},
    {"163-166", "DQ[48],DQ[52],DQ[49],DQ[53]", "inout", "SSTL-15 Class I", ""},
    {"169", "DQS_n[6]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"170", "DM[6]", "out", "SSTL-15 Class I", ""},
    {"171", "DQS[6]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"174-177", "DQ[54],DQ[50],DQ[55],DQ[51]", "inout", "SSTL-15 Class I", ""},
    {"180-183", "DQ[60],DQ[56],DQ[61],DQ[57]", "inout", "SSTL-15 Class I", ""},
    {"186", "DQS_n[7]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"187", "DM[7]", "out", "SSTL-15 Class I", ""},
    {"188", "DQS[7]", "inout", "Differential 1.5-V SSTL Class I", ""},
    {"191-194", "DQ[58],DQ[62],DQ[59],DQ[63]", "inout", "SSTL-15 Class I", ""},
    {"197", "SA[0]", "out", "argB", "I2C"},
    {"198", "EVENT_n", "in", "arg", ""},
    {"200", "SDA", "inout", "arg", "I2C, clk 2/1"},
    {"201", "SA[1]", "out", "argB", "I2C"},
    {"202", "SCL", "out", "arg", "I2C, clk 2/1"},
};

// Single-ended strobes and clocks: no complement pins.
const pinmap::Row kSingleEnded[] = {
    {"10,27,45,62,135,152,169,186", "empty", "", "", ""},
    {"12,29,47,64,137,154,171,188", "DQS[0..7]", "inout", "SSTL-15 Class I", ""},
    {"101-104", "CK[0],CK[1],CK_n[0],CK_n[1]", "out", "SSTL-15 Class I", ""},
};

// The Gallowyn's controller drives its reset at the memory's own standard.
const pinmap::Row kLowerCaseReset[] = {
    {"30", "reset_n", "out", "SSTL-15 Class I", ""},
};

// Joins the socket table, the strobe choice and a variant's extra rows into one list of entries
// for the 204 positions. The list is returned by value, so a loader can rename pins or change
// their IO standards before pinmap::Append hands them to the connector. With the default argument
// the extra layer is empty and adds no rows.
std::vector<pinmap::Entry> Expand(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd, pinmap::Layer extra = {}) {
    // diffStrobe is a flag. Nonzero leaves the base table's differential strobes and clocks as
    // they are; zero adds kSingleEnded, whose rows name the same positions again. Position 10, for
    // example, is DQS_n[0] in the base table but "empty" in the added layer, while position 12
    // keeps the name DQS[0] and moves from the differential standard to SSTL-15 Class I.
    const pinmap::Layer strobes = diffStrobe ? pinmap::Layer{} : pinmap::Layer{kSingleEnded};
    // The base table has to stay first, because the other two layers restate positions it already
    // fills. The two standards follow the order of the rows' markers, serialIOStd for "arg" and
    // saIOStd for "argB"; exchanging them would give SA[0] and SA[1] the standard meant for SDA
    // and SCL.
    return pinmap::Expand(204, {kDdr3, strobes, extra}, {{serialIOStd, saIOStd}, ""});
}

// Strips the index so that a whole bus can be matched with one comparison: "DQS_n[3]" gives
// "DQS_n". For a name without a bracket, find returns npos and substr keeps the entire name, so
// "EVENT_n" comes back unchanged.
std::string BaseName(const std::string& name) { return name.substr(0, name.find('[')); }

}  // namespace

void LoadSodimmDdr3Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    // Names and standards pass through unedited here; the two loaders below make their changes
    // between these same two steps.
    pinmap::Append(c, Expand(diffStrobe, serialIOStd, saIOStd));
}

void LoadSodimmDdr3LowerCasePins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    // The extra layer replaces RESET_n at position 30, which would otherwise take the "arg"
    // standard. In this variant serialIOStd therefore reaches EVENT_n, SDA and SCL but not the
    // reset.
    std::vector<pinmap::Entry> entries = Expand(diffStrobe, serialIOStd, saIOStd, kLowerCaseReset);
    // The module's serial-bus pins keep the names of its data sheet.
    for (pinmap::Entry& e : entries) {
        const std::string base = BaseName(e.name);
        // The whole name is lowered, so "DQS_n[0]" becomes "dqs_n[0]", while "SA[1]" stays because
        // its base is on the list. The comparison is case-sensitive and needs the table's
        // spelling. e must remain a reference, or the new names would be lost before the append
        // below.
        if (base != "SA" && base != "EVENT_n" && base != "SDA" && base != "SCL") e.name = platform::LowerCase(e.name);
    }
    pinmap::Append(c, entries);
}

void LoadSodimmDdr3Sstl15Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    // Both indexes are looked up by name on the first call and kept for later ones. They are
    // narrowed to a byte, so an index has to be below 256.
    static const uint8_t kSstl15 = static_cast<uint8_t>(IOStandardIndex("SSTL-15"));  // 28, not its twin 51
    static const uint8_t kDiffSstl15 = static_cast<uint8_t>(IOStandardIndex("Differential 1.5-V SSTL"));
    std::vector<pinmap::Entry> entries = Expand(diffStrobe, serialIOStd, saIOStd);
    for (pinmap::Entry& e : entries) {
        const std::string base = BaseName(e.name);
        if (base == "DQ" || base == "DM")
            e.iostd = kSstl15;
        else if (diffStrobe && (base == "DQS" || base == "DQS_n"))
            e.iostd = kDiffSstl15;
    }
    pinmap::Append(c, entries);
}
