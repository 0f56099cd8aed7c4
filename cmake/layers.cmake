# The layers of the source tree: each top-level folder of sources and its layer. A file may
# include from its own folder, from another folder of its own layer, and from the layers below;
# never from a layer above. The `layers` test (cmake/check_layers.cmake) holds every file to this
# table, and fails on a top-level folder of sources that is not in it: a new folder adds one line.
#
#   folder      layer   what it holds
set(KELVO_LAYERS
    platform    1   # operating-system calls (POSIX, Windows): files, private folder, user folders
    core        1   # ISO 286: tables, limit deviations, fits, number formats
    settings    1   # the settings store (interface, in memory) and the program's settings
    i18n        1   # language tables and keys, window texts, help topics, text encodings
    gauges      1   # gauge tables and dimensions (ISO/R 1938, DIN 7150-2, DIN 2250)
    design      1   # class catalogues, standard fits, preferred numbers
    service     1   # fits in service: temperatures, inspection, press fits
    model       2   # the window model, cell grids, design search; headless
    output      3   # clipboard report, print record, template engine, print list
    app         4   # the Qt window program
    cli         4   # the command-line tool
)

# Folders of sources that are no layer: they may include from every layer.
set(KELVO_UNLAYERED_FOLDERS tests bench fuzz)
