/*
 * Holds the texts uipos prints about itself: the general help, one text for each command and the
 * version line. The functions keep no state and return constant strings, so they can be called in
 * any order. The texts restate by hand what other code decides, such as option names, accepted
 * values and defaults, so a change there has to be made here too.
 */
#include "tool/ToolHelp.h"

namespace ToolHelp {

// These exit codes are the whole tool's. The lint text repeats 0 to 2 and the export text explains
// cases of 1 and 3, so a changed code touches all three.
QString general() {
    // The compiler joins the adjacent literals into one string; a line without its own newline
    // would run into the next.
    return QStringLiteral(
        "Usage: uipos COMMAND PROJECT [OPTIONS]\n"
        "Exports and checks the layouts of the mobile game UI designer without a window.\n"
        "PROJECT is the tile record file of a project, such as menu.UI_Korvalin_dat;\n"
        "its sibling files are found beside it whatever their letter case.\n"
        "\n"
        "Commands:\n"
        "  export   write the Java class, the C++ header and/or the JSON layout\n"
        "  lint     check the names, pictures, places and sizes\n"
        "  info     show what the project holds\n"
        "  devices  list the devices --device takes (uipos devices, no PROJECT)\n"
        "\n"
        "uipos COMMAND --help tells more about each; uipos --version prints the version.\n"
        "An option given twice is a wrong command line.\n"
        "\n"
        "Exit codes: 0 done, 1 the checks found errors, 2 the project cannot be read,\n"
        "3 wrong command line, 4 an output file cannot be written.\n");
}

// The seven setting options must stay in step with exportSettingOptions, which declares them, and
// readExportOverrides, which checks their values. That reader also takes center for centre and
// utf8 for utf-8, spellings this text leaves out.
QString exportCommand() {
    // In the example 2436x1125:132,0,132,63 the safe area is 2436 - 132 - 132 = 2172 wide and 1125
    // - 0 - 63 = 1062 high. The default format list names two formats, so --out - needs a --format
    // with just one.
    return QStringLiteral(
        "Usage: uipos export PROJECT --out BASE [--format LIST] [--anchor ANCHOR]\n"
        "                    [--encoding ENC] [--class NAME] [--package NAME] [--namespace NAME]\n"
        "                    [--cpp-standard N] [--y-axis DIRECTION] [--device DEVICE]\n"
        "                    [--force] [--check]\n"
        "Writes BASE.java, BASE.h and/or BASE.json, as the editor's export does.\n"
        "They replace the old files together, only once every one is written whole.\n"
        "The settings are those the editor keeps with the project; an option changes\n"
        "one for this run only. Without either, the defaults below apply.\n"
        "\n"
        "  --out BASE          the output files' path without extension (not a folder);\n"
        "                      - writes the one format of --format to standard output\n"
        "  --format LIST       java, cpp and json, separated by commas (default java,cpp)\n"
        "  --anchor ANCHOR     top-left (default), bottom-left or centre: the point of\n"
        "                      each tile that x and y give\n"
        "  --encoding ENC      cp936 (default) or utf-8, for the Java and C++ files;\n"
        "                      JSON is always UTF-8\n"
        "  --class NAME        the class the Java and C++ files declare (default UIPos)\n"
        "  --package NAME      the Java package, such as game.ui (default none)\n"
        "  --namespace NAME    the C++ namespace, such as game::ui (default none)\n"
        "  --cpp-standard N    11, 14 or 17 (default): the oldest C++ the header compiles as\n"
        "  --y-axis DIRECTION  down (default): y from the top of the screen downwards;\n"
        "                      up: y from the bottom of the screen upwards\n"
        "  --device DEVICE     the places and sizes this device gets, in its pixels, as the\n"
        "                      items' layout rules and the fit rule lay the design out on\n"
        "                      it: a name that uipos devices lists, or WIDTHxHEIGHT with\n"
        "                      the safe area's margins :LEFT,TOP,RIGHT,BOTTOM if any\n"
        "                      (2436x1125:132,0,132,63); y up is measured from its bottom\n"
        "  --force             write even when the checks find errors\n"
        "  --check             write nothing; exit 1 when a file on disk is missing or not\n"
        "                      what the export would write, so that a build fails on a\n"
        "                      stale export (standard error says which)\n"
        "\n"
        "The checks of uipos lint run first; their findings go to standard error.\n"
        "With an error nothing is written and the exit code is 1, unless --force.\n"
        "A class, package or namespace that is no name of both languages is refused:\n"
        "exit code 3 when given as an option, 1 when kept with the project.\n");
}

// Without --anchor every anchor is checked, so a coordinate can be an error here although the one
// anchor the project exports with keeps it in range.
QString lintCommand() {
    // Warnings alone still end with 0, so moving a finding between the two lists also changes
    // whether a build fails on it.
    return QStringLiteral(
        "Usage: uipos lint PROJECT [--anchor ANCHOR] [--device DEVICE]\n"
        "Prints one line per problem, \"error:\" or \"warning:\", the tile and its number,\n"
        "what is wrong and what to do.\n"
        "\n"
        "  --anchor ANCHOR   check the numbers as an export with this anchor writes\n"
        "                    them (default: with every anchor)\n"
        "  --device DEVICE   lay the design out on this device only (default: on every\n"
        "                    device uipos devices lists, when items have layout rules)\n"
        "\n"
        "Errors: a tile or block array name that is not a Java and C++ identifier\n"
        "(also a macro of the C library such as NULL or EOF, linux, unix, a name with\n"
        "__ or starting with _ and a capital, a name not in Unicode normal form C), an\n"
        "array name used twice, a name the export cannot write, a tile whose picture\n"
        "number names no picture, a picture file name with a quotation mark,\n"
        "backslash, control character or trigraph, an exported x or y outside the int\n"
        "range.\n"
        "Warnings: records the project's record files hold past the table or cut\n"
        "short, a picture missing from the project's folder, a tile or block wholly\n"
        "outside the background, a block with no area or smaller than 44 x 44 pixels,\n"
        "a stretched tile or block that a device is too small for (laid out 0 long).\n"
        "\n"
        "Exit codes: 0 no errors, 1 errors, 2 the project cannot be read.\n");
}

QString infoCommand() {
    // Both forms are promised to show the same, so what the plain output gains the JSON object
    // needs as well.
    return QStringLiteral(
        "Usage: uipos info PROJECT [--json]\n"
        "Shows the pictures, tiles, blocks, layers and sizes of the project.\n"
        "\n"
        "  --json   the same as a JSON object\n");
}

QString devicesCommand() {
    // The line format is the one deviceListText writes. Its size part has the form --device takes,
    // so it can be copied into that option.
    return QStringLiteral(
        "Usage: uipos devices\n"
        "Lists the devices that --device takes, one a line: the size with the safe\n"
        "area's margins if any (WIDTHxHEIGHT:LEFT,TOP,RIGHT,BOTTOM), a tab, the name.\n"
        "They are the editor's list: the built-in devices, then those of the user's\n"
        "devices.json in the editor's configuration folder.\n");
}

// UIPOS_VERSION has to be a macro that expands to a string literal: it is joined with its
// neighbours at compile time, and a number or a variable would not build.
QString version() { return QStringLiteral("uipos " UIPOS_VERSION "\n"); }

}  // namespace ToolHelp
