#pragma once
// One folder of the framework template, as the authoring tool's folder list shows it.

#include <string>
#include <vector>

namespace Vornay {

struct CoreFolderData {
    std::string name;
    std::string directory;
    std::vector<std::string> directories;
    bool isDirectoryExist = false;
    int status = 0;
    bool include = true;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("directory", directory);
        v("directories", directories);
        v("isDirectoryExist", isDirectoryExist);
        v("status", status);
        v("include", include);
    }
};

}  // namespace Vornay
