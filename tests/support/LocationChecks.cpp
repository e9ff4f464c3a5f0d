/*
 * Works out from the projects' own .qsf files what a batch run's warning must say and compares
 * that with the real output. ReadQsfPlacement turns one file's text into its ports and the
 * narrower unplaced and unknown lists. ExpectBatchLocationWarning reads each project that way,
 * looks for one expected line per project with unknown pins, and then checks the head, the line
 * count and the tail around those lines. The generated files must therefore be on disk before the
 * check runs.
 */
#include "support/LocationChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/TestSupport.h"

namespace testing_support {

namespace {

// The last word of a line, without its CR.
std::string Target(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole line comes back.
    return line.substr(line.rfind(' ') + 1);
}

}  // namespace

QsfPlacement ReadQsfPlacement(const std::string& qsf) {
    QsfPlacement p;
    std::set<std::string> placed;
    std::istringstream in(qsf);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("set_instance_assignment -name IO_STANDARD ", 0) == 0) p.ports.push_back(Target(line));
        if (line.rfind("set_location_assignment ", 0) == 0) placed.insert(Target(line));
    }
    // Sorting out waits until the whole text is read, so a location line may stand before or after
    // its port's IO_STANDARD line.
    for (const std::string& port : p.ports) {
        if (placed.count(port)) continue;
        p.unplaced.push_back(port);
        if (port.rfind("HPS_", 0) != 0 && port.rfind("DDR3_DQS_n[", 0) != 0) p.unknown.push_back(port);
    }
    return p;
}

void ExpectBatchLocationWarning(const std::string& out, const std::string& base,
                                const std::set<std::string>& projects) {
    std::vector<std::string> lines;
    size_t pins = 0;
    for (const std::string& name : projects) {
        const QsfPlacement p = ReadQsfPlacement(ReadFile(base + name + "/" + name + ".qsf"));
        // Skipping here also keeps unknown[0] below within range.
        if (p.unknown.empty()) continue;
        pins += p.unknown.size();
        // The expected text stops after the first name, since further names may follow it: 3
        // unknown pins of 120 give "Demo: 3 of its 120 pins (LED[0]".
        lines.push_back("\r\n" + name + ": " + std::to_string(p.unknown.size()) + " of its " +
                        std::to_string(p.ports.size()) + " pins (" + p.unknown[0]);
        EXPECT_NE(out.find(lines.back()), std::string::npos) << lines.back();
        EXPECT_NE(out.find("), listed in " + name + ".htm"), std::string::npos) << name;
    }
    if (lines.empty()) {
        EXPECT_EQ(out, "");
        return;
    }
    const std::string which = projects.size() == 1 ? std::string("The only project")
                                                   : std::to_string(lines.size()) + " of the " +
                                                         std::to_string(projects.size()) + " projects";
    const std::string head = "Warning: " + which +
                             (pins == 1           ? " has a pin"
                              : lines.size() == 1 ? " has pins"
                                                  : " have pins") +
                             " without an FPGA location yet:";
    EXPECT_EQ(out.substr(0, head.size()), head);
    // Each project line brings one line feed in front of it, the tail brings one in front and one
    // at its end: 2 projects make 4. A surplus line for a project without unknown pins shows up
    // here.
    EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), '\n')), lines.size() + 2) << out;
    const std::string tail = pins == 1 ? "\r\nIts location must be assigned before the board is programmed.\n"
                                       : "\r\nTheir locations must be assigned before the board is programmed.\n";
    EXPECT_TRUE(out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0) << out;
}

}  // namespace testing_support
