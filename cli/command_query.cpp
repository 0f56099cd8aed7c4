#include "cli/command_query.h"

#include <ostream>

#include "cli/callout_output.h"
#include "cli/json_output.h"
#include "cli/text_report.h"

namespace kelvo::cli {

std::shared_ptr<QueryOptions> AddQueryOptions(CLI::App& command,
                                              const std::string& designationHelp) {
    auto options = std::make_shared<QueryOptions>();
    command.add_option("designation", options->Designation, designationHelp)->required();
    command.add_option("-s,--size", options->SizeText, "Nominal size in millimetres")->required();
    command.add_flag("--inch", options->InchMode,
                     "Show the report in inches (the size stays in millimetres)");
    command.add_flag("--json", options->Json,
                     "Print one JSON object instead, in millimetres whatever --inch says");
    command.add_flag("--callout", options->Callout,
                     "Print the drawing callouts, one form to a line (in inches with --inch); "
                     "with --json a \"callouts\" object is added");
    return options;
}

std::optional<double> CheckedSize(CommandContext& context, const QueryOptions& options) {
    Checked<double> size = ParseNominalSizeMm(options.SizeText);
    if (!size.Value) {
        ReportInputError(context, size.Error);
    }
    return size.Value;
}

void WriteQueryResult(CommandContext& context, const QueryOptions& options,
                      const QueryResult& query) {
    if (options.Json) {
        Json json = QueryToJson(query);
        if (options.Callout) {
            json["callouts"] = CalloutsToJson(query, options.InchMode);
        }
        context.Out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else if (options.Callout) {
        context.Out << FormatCalloutLines(query, options.InchMode);
    } else {
        context.Out << FormatTextReport(query, options.InchMode);
    }
}

}  // namespace kelvo::cli
