#include "forms/Dialogs.h"

#include "forms/Application.h"
#include "platform/Paths.h"

namespace forms {

bool TFileDialog::Execute() { return Application().FrontEnd().ExecuteFileDialog(*this); }

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
    if (fileName.empty() || defaultExt.empty()) return fileName;
    const std::string name = platform::ExtractFileName(fileName);
    if (name.find('.') != std::string::npos) return fileName;
    return fileName + "." + defaultExt;
}

}  // namespace forms
