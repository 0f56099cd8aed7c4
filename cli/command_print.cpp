// zuzivodi-cli print TEMPLATE H7/g6 --size 10: a filled print template.

#include "cli/command_print.h"

#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/command_report.h"
#include "cli/input_checks.h"
#include "output/rtf_template.h"
#include "output/template_engine.h"
#include "output/text_template.h"
#include "output/window_print_record.h"
#include "platform/file_access.h"
#include "platform/utf8_path.h"

namespace kelvo::cli {
namespace {

struct PrintOptions {
    std::string TemplatePath;
    WindowInputOptions Inputs;
    std::string OutputPath;  // empty: standard output
};

// "-" as the template: standard input, filled as RTF when it starts as an RTF document does.
struct TemplateSource {
    std::optional<std::string> Bytes;
    bool Rtf = false;
    std::string Error;
};

TemplateSource ReadTemplate(CommandContext& context, const std::string& path) {
    if (path == "-") {
        std::string bytes{std::istreambuf_iterator<char>(context.In), {}};
        const bool rtf = bytes.starts_with("{\\rtf");
        return {std::move(bytes), rtf, {}};
    }
    const std::filesystem::path templatePath = Utf8Path(path);
    FileReadResult read = ReadFileBytes(templatePath);
    return {std::move(read.Bytes), IsRtfTemplate(templatePath), std::move(read.Error)};
}

}  // namespace

FilledDocument FillTemplateForModel(std::string_view templateBytes, bool rtf,
                                    const MainWindowModel& model) {
    const CodeTable codes = MainWindowCodeTable();
    MainWindowPrintHost host(model);
    FillResult filled;
    try {
        if (rtf) {
            // The engine calls the host itself, after it has read the template.
            const std::string cleaned = CleanTokens(templateBytes);
            PrintJob job;
            host.Print(job);
            filled = FillRtfTemplate(cleaned, job, codes, &host);
        } else {
            PrintJob job;
            host.Print(job);
            filled = FillTextTemplate(templateBytes, job, codes);
        }
    } catch (const std::exception& error) {
        filled.Error = error.what();
    }
    return {std::move(filled.Output), filled.Error.value_or(std::string())};
}

void AddPrintCommand(CLI::App& app, CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "print",
        "Fill a print template with the window's print record of a fit (codes A01 to A81, "
        "values in millimetres; the in-service codes B01 to B42 print empty)");
    auto options = std::make_shared<PrintOptions>();
    command
        ->add_option("template", options->TemplatePath,
                     "Template file: .rtf is filled as RTF, anything else as text; \"-\" reads "
                     "standard input")
        ->required();
    AddWindowInputOptions(*command, options->Inputs);
    command->add_option("-o,--output", options->OutputPath,
                        "Write the document to this file instead of standard output (\"-\": "
                        "standard output)");
    command->callback([options, &context] {
        std::string error;
        const std::optional<MainWindowModel> model = ModelForInputs(options->Inputs, error);
        if (!model) {
            ReportInputError(context, error);
            return;
        }
        const TemplateSource source = ReadTemplate(context, options->TemplatePath);
        if (!source.Bytes) {
            ReportInputError(context, source.Error);
            return;
        }
        const FilledDocument document = FillTemplateForModel(*source.Bytes, source.Rtf, *model);
        // A document that stopped half-way is not written: it would pass for a whole one.
        if (!document.Error.empty()) {
            ReportInputError(
                context, "template " + QuoteInput(options->TemplatePath) + ": " + document.Error);
            return;
        }
        if (options->OutputPath.empty() || options->OutputPath == "-") {
            context.Out << document.Bytes;
            return;
        }
        if (const std::string writeError =
                WriteFileAtomically(Utf8Path(options->OutputPath), document.Bytes);
            !writeError.empty()) {
            ReportInputError(context, writeError);
        }
    });
}

}  // namespace kelvo::cli
