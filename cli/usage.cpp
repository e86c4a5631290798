// The usage: the whole text for --help, the version, and the one line a usage error says.
#include "cli.h"

#include <cstdio>

namespace {

// One string: the compiler joins the adjacent literals, so each piece must carry its own \n, or
// two lines run together. Nothing ties this text to the checks, so a change to kFileKinds,
// checkRequest or nameOutputs has to be repeated here by hand. The synopsis shows which options
// may appear, not which go together: a clip's lines list both --frames and --frame, yet
// checkRequest refuses the pair. The turn's numbers hang together too: 72 pictures of 5 degrees
// make 360, and at 24 a second they last 3 seconds.
constexpr char kUsage[] =
    "Usage: brontavel [MODEL]\n"
    "       brontavel [-q] [-r] [--size N] [--yaw DEG] [--pitch DEG] [--frame F] [--fps N]\n"
    "                 [--background COLOUR] [MODEL...]\n"
    "       brontavel --output FILE.png [-q] [--size N] [--yaw DEG] [--pitch DEG] [--frame F]\n"
    "                 [--fit] [--no-maps] [--background COLOUR] [MODEL]\n"
    "       brontavel --output DIR/ [-q] [-r] [--size N] [--yaw DEG] [--pitch DEG] [--frame F]\n"
    "                 [--fit] [--no-maps] [--background COLOUR] [MODEL...]\n"
    "       brontavel --output FILE.webp [--lossless] [--frames A:B] [--fps N] [-q] [--size N]\n"
    "                 [--yaw DEG] [--pitch DEG] [--frame F] [--fit] [--no-maps]\n"
    "                 [--background COLOUR] [MODEL]\n"
    "       brontavel --output DIR/ --clip [--lossless] [--frames A:B] [--fps N] [-q] [-r]\n"
    "                 [--size N] [--yaw DEG] [--pitch DEG] [--frame F] [--fit] [--no-maps]\n"
    "                 [--background COLOUR] [MODEL...]\n"
    "       brontavel --output FILE.glb|FILE.gltf [-q] [--no-maps] [--fps N] [--frame F]\n"
    "                 [MODEL]\n"
    "       brontavel --output DIR/ --glb [-q] [-r] [--no-maps] [--fps N] [MODEL...]\n"
    "       brontavel --output FILE.txt|FILE.ms3d [-q] [--fps N] [MODEL]\n"
    "       brontavel --output DIR/ --txt|--ms3d [-q] [-r] [MODEL...]\n"
    "       brontavel --info [-r] [MODEL...]\n"
    "Shows a MilkShape 3D model, lit and slowly spinning, in a 250 x 250 window.\n"
    "Without MODEL it reads enterprise.txt (ASCII text) in the working directory; a MODEL, text\n"
    "or the modeller's binary .ms3d, is framed to fit the window, and its colour maps are looked\n"
    "for beside it. A MODEL that is a folder stands for the model files in it, in natural name\n"
    "order (car2 before car10); with several models the window shows one at a time, and each\n"
    "problem line of a model begins with its path.\n"
    "\n"
    "  -o, --output FILE.png  draw the window's first frame offscreen, without a display, into\n"
    "                         FILE.png (RGBA, transparent where nothing is drawn), and exit\n"
    "  -o, --output DIR/      the same for every model, into DIR/NAME.png (NAME the model's\n"
    "                         file name less its extension; a repeated one NAME-2.png, ...),\n"
    "                         or for a model found in a folder named, at its path below that\n"
    "                         folder; DIR ends in / or is a folder, and is made as needed\n"
    "  -o, --output FILE.webp an animated WebP clip, looping forever: a MODEL whose joints\n"
    "                         move plays its frames from 1 to its last at its rate (24 a\n"
    "                         second for a text file); any other, or one held with --frame,\n"
    "                         makes one whole turn, 72 pictures at 24 a second, picture i the\n"
    "                         picture of --yaw 5i more than the --yaw given\n"
    "  -o, --output FILE-###.png\n"
    "                         each picture of that clip as a PNG of its own, the run of #\n"
    "                         replaced by its number zero-padded (the frame's; 1 to 72 for a\n"
    "                         turn)\n"
    "  -o, --output FILE.glb  the model as a binary glTF 2.0 file, its colour maps, skin and\n"
    "                         animation inside it, for Blender, Godot or a web page; with\n"
    "                         FILE.gltf the same in JSON, its buffer and images as data URIs\n"
    "  -o, --output FILE.txt  the model written back as a MilkShape 3D text file, for a game\n"
    "                         that reads only text, its colour maps named from FILE's folder;\n"
    "                         with FILE.ms3d the same as a binary file (version 4); any other\n"
    "                         output name than these is a usage error\n"
    "  -r, --recursive        a MODEL folder stands for the model files in every folder\n"
    "                         below it too, depth first, a folder's files before its folders';\n"
    "                         hidden folders are passed by, each folder walked once\n"
    "      --clip             with --output DIR/: a clip of each model, DIR/NAME.webp, in\n"
    "                         place of its picture\n"
    "      --glb              with --output DIR/: a binary glTF file of each model,\n"
    "                         DIR/NAME.glb, in place of its picture\n"
    "      --txt, --ms3d      with --output DIR/: a text or binary model file of each model,\n"
    "                         DIR/NAME.txt or DIR/NAME.ms3d, in place of its picture\n"
    "      --frames A:B       the clip plays frames A to B of the animation alone (whole\n"
    "                         frames, 1 <= A < B <= the last)\n"
    "      --lossless         every picture of the clip exact (lossy otherwise: quality 90,\n"
    "                         alpha kept)\n"
    "      --size N           make the picture, or the window, N x N pixels, 16 to 4096\n"
    "                         (default 250)\n"
    "      --fit              frame the picture tightly at its own view: the model, as posed,\n"
    "                         spans the picture less 3 % of its side at each edge, centred;\n"
    "                         a clip is framed so once for all its pictures, over every pose\n"
    "                         it plays or every view of its turn\n"
    "      --no-maps          draw every material in its own colours: no colour map is loaded\n"
    "                         (a thumbnail of a model whose maps are not beside it)\n"
    "      --background COLOUR\n"
    "                         draw the window, the picture or the clip on an opaque\n"
    "                         background: #rrggbb, or black, white, grey, red, green, blue,\n"
    "                         yellow, magenta or cyan (a picture is transparent without it)\n"
    "      --frame F          the pose of an animated MODEL at frame F (1 to the file's frames,\n"
    "                         fractions allowed): the picture shows it, the window starts\n"
    "                         paused there; a glTF file's skeleton stands in that pose\n"
    "      --fps N            play the animation at N frames a second in place of the file's\n"
    "                         rate (more than 0, up to 1000), in the window and clips, and\n"
    "                         write it at that rate into glTF and binary model files; the\n"
    "                         frames stay the same (--fps 24 plays a file stored at 1 as\n"
    "                         its game does)\n"
    "      --yaw DEG          start the view turned DEG degrees about the vertical axis, as a\n"
    "                         left drag of DEG pixels to the right turns it: its near side moves\n"
    "                         right (a negative DEG turns it the other way)\n"
    "      --pitch DEG        start the view turned DEG degrees about the horizontal axis, as a\n"
    "                         left drag of DEG pixels down turns it: its near side moves down\n"
    "                         and its top comes into view (a negative DEG shows its bottom)\n"
    "                         DEG is a decimal number (30, -12.5); the picture shows that view,\n"
    "                         and the window's spin and the mouse go on from it\n"
    "  -q, --quiet            leave out the lines of progress (each mesh, material and mesh\n"
    "                         released); problems still go, one line each, to standard error\n"
    "      --info             open no window and make no picture: one line per model on\n"
    "                         standard output, its kind and counts, its frames and rate (or\n"
    "                         \"still\"), and its missing colour maps\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "      --                 what follows is a MODEL, even when it begins with -\n"
    "\n"
    "Left drag turns the model, right drag moves it nearer or farther; 1 toggles texturing,\n"
    "f goes full screen, w back to the window, space pauses and resumes an animated model,\n"
    "Right or Page Down shows the next model, Left or Page Up the one before, Escape quits.\n"
    "With a MODEL named, . and , pause and step a frame, ] and [ play twice or half as fast,\n"
    "s writes the frame as NAME-1.png, NAME-2.png, ..., l shows the wireframe, i the overlay.\n";

// The second line of every usage error, whatever the reason, so it holds no detail of its own. It
// ends in \n because fputs adds none; without it the shell's prompt would follow on the same line.
constexpr char kTryHelp[] = "Try 'brontavel --help'.\n";

} // namespace

// Help that was asked for is a result, not a problem, so it goes to standard output, where it can
// be piped into a pager. It bypasses sayProgress, so neither quiet nor a held console keeps it
// back. It only prints and returns: the "and exit" that the text promises is left to the caller.
void printUsage() {
    // The text must not be used as a printf format, for it holds a bare percent sign: in "less 3 %
    // of its side", printf would take "% o" for an octal conversion and read an argument that was
    // never passed. fputs writes every character as it stands, and the last line brings its own
    // newline.
    fputs(kUsage, stdout);
}

// Prints one line, the program's name, a space and the version, on standard output, so a script
// can read it from there. Like printUsage it ignores the console's settings and leaves ending the
// run to the caller.
void printVersion() {
    // BRONTAVEL_VERSION must expand to a C string, since %s reads a pointer: a bare number there
    // would be undefined behaviour. As an argument and not part of the format, it may hold any
    // character.
    printf("brontavel %s\n", BRONTAVEL_VERSION);
}

// Takes the reason alone, without the program's name or a newline, as planRun and checkModelCount
// return it. Those return "" when nothing is wrong, so test for that first: an empty line would
// still print the name and the hint. Both lines go to standard error, leaving standard output
// untouched. Held console lines are not dropped here; unless dropHeldConsole is called, the
// handler that holdConsole registers shows them at a normal exit.
void printUsageError(const std::string& line) {
    // The line is already formatted and may quote what the user typed, so it is passed as an
    // argument, never as the format. For --output a%d.bmp it ends in "not 'a%d.bmp'", and that %d
    // has to come out as written.
    fprintf(stderr, "brontavel: %s\n", line.c_str());
    // The hint follows the reason on the same stream, so the two stay together and in this order
    // even when standard output is redirected elsewhere.
    fputs(kTryHelp, stderr);
}
