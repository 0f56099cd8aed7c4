#include "cli/cli_app.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>

#include "cli/command_design.h"
#include "cli/command_print.h"
#include "cli/command_report.h"
#include "cli/commands.h"
#include "cli/input_checks.h"
#include "kelvo_version.h"

namespace kelvo::cli {
namespace {

// "class, fit or batch": the subcommands as the user may type them.
std::string CommandList(CLI::App& app) {
    const std::vector<CLI::App*> commands = app.get_subcommands(std::function<bool(CLI::App*)>{});
    std::string list;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (index > 0) {
            list += index + 1 == commands.size() ? " or " : ", ";
        }
        list += commands[index]->get_name();
    }
    return list;
}

// CLI11 would only say that a subcommand is required; name what was typed and what exists.
std::optional<std::string> CommandError(CLI::App& app, const std::vector<std::string>& arguments) {
    const std::string hint = ": use " + CommandList(app) + " (see --help)";
    if (arguments.empty()) {
        return "missing command" + hint;
    }
    const std::string& first = arguments.front();
    if (first.starts_with('-')) {
        return std::nullopt;  // an option such as --help
    }
    try {
        app.get_subcommand(first);
    } catch (const CLI::OptionNotFound&) {
        return "unknown command " + QuoteInput(first) + hint;
    }
    return std::nullopt;
}

}  // namespace

void ReportInputError(CommandContext& context, std::string_view message) {
    context.Err << kProgramName << ": error: " << message << '\n';
    context.ExitCode = kExitInputError;
}

void BuildCliApp(CLI::App& app, CommandContext& context) {
    app.name(kProgramName);
    app.description(
        "KELVO Tolerances and gauges: ISO 286 limits and fits, workshop gauges and setting "
        "masters. Sizes are given in millimetres. A number may have a decimal point or a "
        "decimal comma (12,5 = 12.5), except inside a batch line, where the comma separates "
        "the fields. \"-\" as a file name reads standard input.");
    app.require_subcommand(1);
    // "/x" is a path on every system, never an option (CLI11 would read it so on Windows).
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", std::string(kProgramName) + " " + KELVO_VERSION,
                         "Print the version and exit");
    AddClassCommand(app, context);
    AddFitCommand(app, context);
    AddBatchCommand(app, context);
    AddDesignCommand(app, context);
    AddGeneralCommand(app, context);
    AddReportCommand(app, context);
    AddPrintCommand(app, context);
    AddServiceCommand(app, context);
}

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    CLI::App app;
    CommandContext context{in, out, err};
    BuildCliApp(app, context);

    if (const std::optional<std::string> error = CommandError(app, arguments)) {
        ReportInputError(context, *error);
        return context.ExitCode;
    }
    // CLI11 reads the arguments from the back of the vector.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(error, out, err);  // --help
        }
        ReportInputError(context, error.what());
    } catch (const std::exception& error) {
        err << kProgramName << ": internal error: " << error.what() << '\n';
        return kExitFailure;
    }
    return context.ExitCode;
}

}  // namespace kelvo::cli
