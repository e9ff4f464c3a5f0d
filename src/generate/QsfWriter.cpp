// The project file (.qpf) and the settings file (.qsf).
#include "generate/FileGenerator.h"
#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {
// A macro and not a constant, because the compiler joins it with the string literals written next
// to it.
#define QSF_RULE "#============================================================\r\n"
const char* const kGlobal = "set_global_assignment -name";
// The quotes belong to the value, so the format strings that use it add none.
const char* const kQuartusVersion = "\"16.0.2\"";
}  // namespace

bool TQuorrel::WriteQpf(const std::string& fileName) {
    // The revision takes the file's stem, and WriteQsf takes the top-level entity the same way;
    // both need file names with the same stem to agree.
    const std::string project = platform::FileStem(fileName);
    std::string s;
    s += platform::Format("DATE = \"%s\"\r\n",
                          platform::FormatDateTime("hh:nn:ss mmmm dd, yyyy", platform::Now()).c_str());
    s += platform::Format("QUARTUS_VERSION = %s\r\n", kQuartusVersion);
    s += "\r\n# Revisions\r\n\r\n";
    s += platform::Format("PROJECT_REVISION = \"%s\"", project.c_str());
    s += "\r\n";
    return quorrel_detail::WriteProjectFile(fileName, s);
}

bool TQuorrel::WriteQsf(const TMainBoard& board, const std::string& fileName) {
    const std::string project = platform::FileStem(fileName);
    std::string s = QSF_RULE "# Build by Velmora Quorrel\r\n" QSF_RULE "\r\n";
    s += platform::Format("%s FAMILY \"%s\"\r\n", kGlobal, board.GetFamily().c_str());
    s += platform::Format("%s DEVICE %s\r\n", kGlobal, board.GetDevice().c_str());
    s += platform::Format("%s TOP_LEVEL_ENTITY \"%s\"\r\n", kGlobal, project.c_str());
    s += platform::Format("%s ORIGINAL_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    s += platform::Format("%s LAST_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    const std::string created = platform::UpperCase(platform::FormatDateTime("hh:mm:ss mmmm dd,yyyy", platform::Now()));
    s += platform::Format("%s PROJECT_CREATION_TIME_DATE \"%s\"\r\n", kGlobal, created.c_str());
    // The device filters are optional: an empty package or a pin count of zero or less writes no
    // line.
    if (!board.GetPackage().empty())
        s += platform::Format("%s DEVICE_FILTER_PACKAGE %s\r\n", kGlobal, board.GetPackage().c_str());
    if (board.GetDeviceFilterPinCount() > 0)
        s += platform::Format("%s DEVICE_FILTER_PIN_COUNT %d\r\n", kGlobal, board.GetDeviceFilterPinCount());
    // The speed grade's text wins over its number, which is used only when the text is empty. With
    // neither, the line is left out.
    if (!board.GetSpeedGradeText().empty())
        s += platform::Format("%s DEVICE_FILTER_SPEED_GRADE %s\r\n", kGlobal, board.GetSpeedGradeText().c_str());
    else if (board.GetSpeedGrade() > 0)
        s += platform::Format("%s DEVICE_FILTER_SPEED_GRADE %d\r\n", kGlobal, board.GetSpeedGrade());
    // The timing file's name as the .sdc writer puts it on disk; the file
    // system tells the cases apart.
    s += platform::Format("%s SDC_FILE %s\r\n", kGlobal,
                          platform::ChangeFileExt(platform::ExtractFileName(fileName), ".sdc").c_str());
    // The board's own settings go in as they are, so they must bring their own line ends.
    s += board.ExtraQsfText();
    // Room for the pins' lines at once: two per pin at most, their fixed
    // words and an IO standard's name taking under 128 bytes.
    size_t pinBytes = 512;
    // The fixed words of a pin's two lines come to 86 bytes, which leaves 42 of the 128 for the IO
    // standard's name. A pin with a name of 5 and a location of 4 characters adds 128 + 10 + 4 =
    // 142. Too low a sum would cost a reallocation, not a wrong file.
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        pinBytes += 256 + con->GetName().size() + con->GetDescription().size();
        for (const TPin& p : con->UsedPins()) pinBytes += 128 + 2 * p.GetName().size() + p.GetLocation().size();
    }
    // reserve takes the total size, so the text already written is counted in.
    s.reserve(s.size() + pinBytes);

    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        const TUsedPins used = con->UsedPins();
        // A connector without used pins gets no heading, and the two loops below then add nothing
        // either.
        if (!used.empty()) {
            s += "\r\n" QSF_RULE;
            if (!con->GetDescription().empty())
                s += platform::Format("# %s, %s\r\n", con->GetName().c_str(), con->GetDescription().c_str());
            else
                s += platform::Format("# %s\r\n", con->GetName().c_str());
            s += QSF_RULE;
        }
        // Two passes group the lines: first the IO standards of all the connector's used pins,
        // then the locations. A pin without a location still gets its IO standard.
        for (const TPin& p : used)
            AppendText(s, {"set_instance_assignment -name IO_STANDARD \"", IOStandardText(p.GetIOStandard()), "\" -to ",
                           p.GetName(), "\r\n"});
        for (const TPin& p : used)
            if (p.HasLocation())
                AppendText(s, {"set_location_assignment PIN_", p.GetLocation(), " -to ", p.GetName(), "\r\n"});
    }
    s += "\r\n" QSF_RULE "# End of pin assignments by Velmora Quorrel\r\n" QSF_RULE "\r\n";
    // The whole text is built in memory before anything is written, and the caller gets the result
    // of that single write.
    return quorrel_detail::WriteProjectFile(fileName, s);
}
