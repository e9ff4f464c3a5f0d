// Calvenna FPGA locations, one string per connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's documentation; nothing here is guessed.
#include "boards/calvenna/CONFIG_CALVENNA_LOCATIONS.h"

namespace calvenna {

// The rows of an HSMC port from position 41 to 92 and 99 to 160: signal
// pairs in fours between ground pairs.
#define HSMC_BANK1                                                                                \
    "41..44:? - - 47..50:? - - 53..56:? - - 59..62:? - - 65..68:? - - 71..74:? - - 77..80:? - - " \
    "83..86:? - - 89..92:? - - "
#define HSMC_BANK2                                                                               \
    "101..104:? - - 107..110:? - - 113..116:? - - 119..122:? - - 125..128:? - - 131..134:? - - " \
    "137..140:? - - 143..146:? - - 149..152:? - - 155..158:? - -"

const char* const kHsmcLocations[2] = {
    // HSMC-A
    "1..32:- 33:D20 A19 35..38:- 39:? D22 " HSMC_BANK1 "95:? B21 ? A21 - - " HSMC_BANK2,
    // HSMC-B
    "1..32:- 33:D14 A10 35..38:- 39:? C22 " HSMC_BANK1 "95:? AA41 ? AA42 - - " HSMC_BANK2,
};

#undef HSMC_BANK1
#undef HSMC_BANK2

// An FMC high-pin-count port: the LA, HA and HB pairs and the four clock
// pairs carry a pin, the transceiver lanes and the supply pins do not.
#define FMC_POSITIONS                                                                                             \
    "1..89:- "                                                                                                    \
    "90..91:? 92..93:- 94..95:? 96..97:- 98..99:? 100..101:- 102..103:? 104..105:- 106..107:? 108..127:- "        \
    "128..129:? 130:- 131..132:? 133:- 134..135:? 136:- 137..138:? 139:- 140..141:? 142:- 143..144:? 145:- "      \
    "146..147:? 148..161:- "                                                                                      \
    "162..163:? 164..165:- 166..167:? 168:- 169..170:? 171:- 172..173:? 174:- 175..176:? 177:- 178..179:? 180:- " \
    "181..182:? 183:- 184..185:? 186:- 187..188:? 189:- 190..191:? 192:- 193..194:? 195:- 196..197:? 198..203:- " \
    "204..205:? 206:- 207..208:? 209:- 210..211:? 212:- 213..214:? 215:- 216..217:? 218:- 219..220:? 221:- "      \
    "222..223:? 224:- 225..226:? 227:- 228..229:? 230:- 231..232:? 233:- 234..235:? 236:- 237..238:? 239..241:- " \
    "242..243:? 244..245:- 246..247:? 248:- 249..250:? 251:- 252..253:? 254:- 255..256:? 257:- 258..259:? 260:- " \
    "261..262:? 263:- 264..265:? 266:- 267..268:? 269:- 270..271:? 272:- 273..274:? 275:- 276..277:? 278..283:- " \
    "284..285:? 286:- 287..288:? 289:- 290..291:? 292:- 293..294:? 295:- 296..297:? 298:- 299..300:? 301:- "      \
    "302..303:? 304:- 305..306:? 307:- 308..309:? 310:- 311..312:? 313:- 314..315:? 316:- 317..318:? 319..321:- " \
    "322..323:? 324..325:- 326..327:? 328:- 329..330:? 331:- 332..333:? 334:- 335..336:? 337:- 338..339:? 340:- " \
    "341..342:? 343:- 344..345:? 346:- 347..348:? 349:- 350..351:? 352:- 353..354:? 355:- 356..357:? 358..363:- " \
    "364..365:? 366:- 367..368:? 369:- 370..371:? 372:- 373..374:? 375:- 376..377:? 378:- 379..380:? 381:- "      \
    "382..383:? 384:- 385..386:? 387:- 388..389:? 390:- 391..392:? 393:- 394..395:? 396:- 397..398:? 399..400:- "

const char* const kFmcLocations[4] = {
    // FMC-A
    FMC_POSITIONS,
    // FMC-B
    FMC_POSITIONS,
    // FMC-C
    FMC_POSITIONS,
    // FMC-D
    FMC_POSITIONS,
};

#undef FMC_POSITIONS

// The DDR3 socket: "=" positions carry a pin wherever the socket map names a
// signal ("?" until filled in); the address straps SA[0] and SA[1] at 197 and
// 201 are set on the board and reach no FPGA pin, which leaves 124.
const char* const kDdr3Locations = "1..196:= 197:- = = = - 202..204:=";

// The on-board buses, in loop order.
const char* const kLedLocations = "?*8";
const char* const kButtonLocations = "?*4";
const char* const kSwitchLocations = "?*8";
const char* const kFsmDataLocations = "?*16";
const char* const kFsmAddressLocations = "?*25";  // FSM_A[1] to FSM_A[25]

}  // namespace calvenna
