// zuzivodi-cli service H7/s6 --size 50 ...: the fit at operating temperature, the inspection
// reading limits and the strength of an interference fit (docs/in-service.md).

#include <memory>
#include <ostream>

#include "cli/command_service.h"
#include "cli/commands.h"

namespace kelvo::cli {
namespace {

// "  steel          Structural steel: α 1.2e-05 1/K, E 200000 MPa, ν 0.32, yield 250 MPa"
std::string MaterialHelp() {
    std::string text =
        "Materials (--hole-material, --shaft-material, --gauge-material; default "
        "steel):\n";
    for (const service::Material& material : service::Materials()) {
        const service::MaterialValues& values = material.Values;
        std::string line = "  " + material.Key;
        line.resize(16, ' ');
        text += line + material.NameEn + ": α " + service::ShortestNumber(values.AlphaPerK) +
                " 1/K, E " + service::ShortestNumber(values.EMpa) + " MPa, ν " +
                service::ShortestNumber(values.Nu) + ", yield " +
                service::ShortestNumber(values.YieldMpa) + " MPa\n";
    }
    return text + "A value given by hand (--hole-alpha ...) overrides the material's.\n";
}

// "steel|aluminium|…": the material keys as a fixed list (help and bash completion).
std::string MaterialWords() {
    std::string words;
    for (const service::Material& material : service::Materials()) {
        words += (words.empty() ? "" : "|") + material.Key;
    }
    return words;
}

void AddPartOptions(CLI::App& command, const std::string& side, MaterialOptions& options) {
    command
        .add_option("--" + side + "-material", options.Material,
                    "Material of the " + side + " (see the list below)")
        ->type_name(MaterialWords());
    command.add_option("--" + side + "-alpha", options.Alpha,
                       "Thermal expansion coefficient of the " + side + ", 1/K");
    command.add_option("--" + side + "-e", options.E,
                       "Modulus of elasticity of the " + side + ", MPa");
    command.add_option("--" + side + "-nu", options.Nu, "Poisson's ratio of the " + side);
    command.add_option("--" + side + "-yield", options.Yield,
                       "Yield strength of the " + side + ", MPa");
}

void AddPressFitOptions(CLI::App& command, ServiceOptions& options) {
    command.add_option("--length", options.Length, "Joint length l, mm (press-fit results)");
    command.add_option("--hub-outer", options.HubOuter, "Hub outer diameter D_a, mm");
    command.add_option("--shaft-bore", options.ShaftBore, "Shaft bore d_i, mm (default 0: solid)");
    command.add_option("--friction", options.Friction, "Friction coefficient μ in service");
    command.add_option("--press-friction", options.PressFriction,
                       "Press-in friction coefficient μ_e (default μ)");
    command.add_option("--rz-hole", options.RzHole, "Roughness Rz of the hole, µm");
    command.add_option("--rz-shaft", options.RzShaft, "Roughness Rz of the shaft, µm");
    command.add_option("--room-temp", options.RoomTemp, "Room temperature for joining, °C (20)");
    command.add_option("--joining-clearance", options.JoiningClearance,
                       "Joining clearance S, mm (default 0.001·D)");
}

void RunService(CommandContext& context, const ServiceOptions& options) {
    const Checked<ServiceQuery> query = ReadServiceOptions(options);
    if (!query.Value) {
        ReportInputError(context, query.Error);
        return;
    }
    const auto outcome = service::ComputeService(query.Value->Input);
    if (const auto* error = std::get_if<service::ServiceInputError>(&outcome)) {
        ReportInputError(context, std::string(OptionOfField(error->Field)) + ": " +
                                      service::ErrorMessage(*error));
        return;
    }
    const service::ServiceResult& result = std::get<service::ServiceResult>(outcome);
    context.Out << (options.Json ? ServiceJson(*query.Value, result)
                                 : ServiceTextReport(*query.Value, result));
}

}  // namespace

void AddServiceCommand(CLI::App& app, CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "service",
        "A fit in service: limits and fit at operating temperature, reading limits at a "
        "measuring temperature, and the strength of an interference fit (DIN 7190). Lengths in "
        "mm, Rz in µm, E in MPa, α in 1/K, temperatures in °C (default 20)");
    auto options = std::make_shared<ServiceOptions>();
    command->add_option("fit", options->Fit, "Fit: a hole class, \"/\" and a shaft class")
        ->required();
    command->add_option("-s,--size", options->SizeText, "Nominal size (joint diameter), mm")
        ->required();
    AddPartOptions(*command, "hole", options->Hole);
    AddPartOptions(*command, "shaft", options->Shaft);
    command->add_option("--hole-temp", options->HoleTemp, "Temperature of the hole, °C");
    command->add_option("--shaft-temp", options->ShaftTemp, "Temperature of the shaft, °C");
    command->add_option("--measure-temp", options->MeasureTemp,
                        "Measuring temperature, °C (gives the reading limits)");
    command
        ->add_option("--gauge-material", options->GaugeMaterial,
                     "Material of the gauge or instrument (default steel)")
        ->type_name(MaterialWords());
    command->add_option("--gauge-alpha", options->GaugeAlpha,
                        "Thermal expansion coefficient of the gauge, 1/K");
    AddPressFitOptions(*command, *options);
    command->add_flag("--json", options->Json, "Print one JSON object, in millimetres");
    command->footer(MaterialHelp());
    command->callback([options, &context] { RunService(context, *options); });
}

}  // namespace kelvo::cli
