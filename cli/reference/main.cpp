// zuzivodi-cli-reference bash|man FILE: writes the bash completion or the COMMANDS section of the
// manual page from the tool's own options into FILE (a build step; not installed).

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/cli_app.h"
#include "cli/reference/cli_reference.h"

namespace {

int WriteReference(int argc, char** argv) {
    const std::string what = argc == 3 ? argv[1] : "";
    if (what != "bash" && what != "man") {
        std::cerr << "usage: zuzivodi-cli-reference bash|man FILE\n";
        return 2;
    }
    std::istringstream in;
    std::ostringstream out;
    kelvo::cli::CommandContext context{in, out, std::cerr};
    CLI::App app;
    kelvo::cli::BuildCliApp(app, context);
    std::ofstream file(argv[2], std::ios::binary);
    file << (what == "bash" ? kelvo::cli::BashCompletionScript(app)
                            : kelvo::cli::ManCommandsSection(app));
    if (!file.flush()) {
        std::cerr << "zuzivodi-cli-reference: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// A build step: any exception (a file that cannot be opened, a bad option table) fails the build
// with its message instead of terminating without one.
int main(int argc, char** argv) {
    try {
        return WriteReference(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zuzivodi-cli-reference: " << error.what() << '\n';
        return 1;
    }
}
