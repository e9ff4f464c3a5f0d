// DDR2 SO-DIMM socket: the module's pin numbers are the positions.
#include "cards/PinMap.h"
#include "cards/SocketMaps.h"

namespace {

// Differential strobes and clocks. arg: SDA/SCL, argB: SA[0..1].
const pinmap::Row kDdr2[] = {
    {"4-7", "dq[4],dq[0],dq[5],dq[1]", "inout", "SSTL-18 Class I", ""},
    {"10", "dm[0]", "out", "SSTL-18 Class I", ""},
    {"11", "dqs_n[0]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"13", "dqs[0]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"14", "dq[6]", "inout", "SSTL-18 Class I", ""},
    {"16-17", "dq[7],dq[2]", "inout", "SSTL-18 Class I", ""},
    {"19-20", "dq[3],dq[12]", "inout", "SSTL-18 Class I", ""},
    {"22-23", "dq[13],dq[8]", "inout", "SSTL-18 Class I", ""},
    {"25", "dq[9]", "inout", "SSTL-18 Class I", ""},
    {"26", "dm[1]", "out", "SSTL-18 Class I", ""},
    {"29-32", "dqs_n[1],ck[0],dqs[1],ck_n[0]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"35-38", "dq[10],dq[14],dq[11],dq[15]", "inout", "SSTL-18 Class I", ""},
    {"43-46", "dq[16],dq[20],dq[17],dq[21]", "inout", "SSTL-18 Class I", ""},
    {"49", "dqs_n[2]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"51", "dqs[2]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"52", "dm[2]", "out", "SSTL-18 Class I", ""},
    {"55-58", "dq[18],dq[22],dq[19],dq[23]", "inout", "SSTL-18 Class I", ""},
    {"61-64", "dq[24],dq[28],dq[25],dq[29]", "inout", "SSTL-18 Class I", ""},
    {"67", "dm[3]", "out", "SSTL-18 Class I", ""},
    {"68", "dqs_n[3]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"70", "dqs[3]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"73-76", "dq[26],dq[30],dq[27],dq[31]", "inout", "SSTL-18 Class I", ""},
    {"79-80", "cke[0..1]", "out", "SSTL-18 Class I", ""},
    {"84-86", "a[15],ba[2],a[14]", "out", "SSTL-18 Class I", ""},
    {"89-94", "a[12],a[11],a[9],a[7],a[8],a[6]", "out", "SSTL-18 Class I", ""},
    {"97-102", "a[5..0]", "out", "SSTL-18 Class I", ""},
    {"105-110", "a[10],ba[1],ba[0],ras_n,we_n,cs_n[0]", "out", "SSTL-18 Class I", ""},
    {"113-116", "cas_n,odt[0],cs_n[1],a[13]", "out", "SSTL-18 Class I", ""},
    {"119", "odt[1]", "out", "SSTL-18 Class I", ""},
    {"123-126", "dq[32],dq[36],dq[33],dq[37]", "inout", "SSTL-18 Class I", ""},
    {"129", "dqs_n[4]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"130", "dm[4]", "out", "SSTL-18 Class I", ""},
    {"131", "dqs[4]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"134-137", "dq[38],dq[34],dq[39],dq[35]", "inout", "SSTL-18 Class I", ""},
    {"140-143", "dq[44],dq[40],dq[45],dq[41]", "inout", "SSTL-18 Class I", ""},
    {"146", "dqs_n[5]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"147", "dm[5]", "out", "SSTL-18 Class I", ""},
    {"148", "dqs[5]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"151-154", "dq[42],dq[46],dq[43],dq[47]", "inout", "SSTL-18 Class I", ""},
    {"157-160", "dq[48],dq[52],dq[49],dq[53]", "inout", "SSTL-18 Class I", ""},
    {"164", "ck[1]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"166-167", "ck_n[1],dqs_n[6]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"169", "dqs[6]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"170", "dm[6]", "out", "SSTL-18 Class I", ""},
    {"173-176", "dq[50],dq[54],dq[51],dq[55]", "inout", "SSTL-18 Class I", ""},
    {"179-182", "dq[56],dq[60],dq[57],dq[61]", "inout", "SSTL-18 Class I", ""},
    {"185", "dm[7]", "out", "SSTL-18 Class I", ""},
    {"186", "dqs_n[7]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"188", "dqs[7]", "inout", "Differential 1.8-V SSTL Class I", ""},
    {"189", "dq[58]", "inout", "SSTL-18 Class I", ""},
    {"191-192", "dq[59],dq[62]", "inout", "SSTL-18 Class I", ""},
    {"194", "dq[63]", "inout", "SSTL-18 Class I", ""},
    {"195", "SDA", "inout", "arg", "I2C, clk 2/1"},
    {"197", "SCL", "out", "arg", "I2C, clk 2/1"},
    {"198", "SA[0]", "out", "argB", "I2C"},
    {"200", "SA[1]", "out", "argB", "I2C"},
};

// Single-ended strobes and clocks: no complement pins.
const pinmap::Row kSingleEnded[] = {
    {"11,29,49,68,129,146,167,186", "empty", "", "", ""},
    {"13,31,51,70,131,148,169,188", "dqs[0..7]", "inout", "SSTL-18 Class I", ""},
    {"30,32,164,166", "ck[0],ck_n[0],ck[1],ck_n[1]", "inout", "SSTL-18 Class I", ""},
};

}  // namespace

// Loads the socket in one of two forms. The full table describes differential strobes and clocks,
// and a zero diffStrobe lays the single-ended rows over it; any other value leaves the table as it
// is. The data, mask and address pins are the same in both forms.
void LoadSodimmDdr2Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    // The order inside the braces decides which rows get which value: the first goes to arg, SDA
    // and SCL at 195 and 197, the second to argB, the SA pins at 198 and 200. Both are uint8_t, so
    // swapping them would compile without an error.
    const pinmap::Args args{{serialIOStd, saIOStd}, ""};
    // An empty layer changes nothing, so the call below can take two layers in either case. In
    // single-ended form the overlay clears the dqs_n positions and gives dqs and the clocks the
    // SSTL-18 standard. Positions 29 to 32 show it: 29 loses dqs_n[1], 31 keeps dqs[1], and 30 and
    // 32 keep ck[0] and ck_n[0], the last three with the new standard.
    const pinmap::Layer strobes = diffStrobe ? pinmap::Layer{} : pinmap::Layer{kSingleEnded};
    // strobes has to come after kDdr2, because a later layer replaces the rows of an earlier one
    // at the same position. In the reverse order the differential rows would win and diffStrobe
    // would have no effect. The count is 200 here, the pins of the module, and the last row,
    // SA[1], sits on the last of them.
    pinmap::Walk(c, 200, {kDdr2, strobes}, args);
}
