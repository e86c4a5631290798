// --background: the colours it names, and the values and outputs it refuses.
#include "../../cli/cli.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Puts a program name first, as main's arguments have one, so the parser finds the options from
// index 1 on. The strings themselves aren't copied here, so a caller keeps them alive while it
// uses the result.
CommandLine lineOf(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brontavel");
    return parseArguments(int(arguments.size()), const_cast<char**>(arguments.data()));
}

// The usage error of the whole plan: the arguments', or the plan's once they are read.
std::string refusalOf(std::vector<const char*> arguments) {
    CommandLine line = lineOf(arguments);
    // Arguments that don't parse leave nothing to plan, so their error is the answer.
    if (line.request == Request::usageError) return line.usageError;
    RunPlan plan;
    // The output is null without -o, hence the test before the string is made. A trailing slash
    // alone marks it as a folder here; the disk isn't asked.
    const char* output = line.options.output;
    return planRun(line.options, output && std::string(output).back() == '/', plan);
}

} // namespace

TEST(Background, NamesAColourByItsDigitsOrItsName) {
    // Digits are read in pairs and in either case: #3060A0 is 0x30, 0x60, 0xA0, which is 48, 96,
    // 160. Names ignore case too, and green is the half-bright 0, 128, 0 rather than 0, 255, 0.
    const struct {
        const char* value;
        Rgb colour;
    } cases[] = {
        {"#000000", {0, 0, 0}},    {"#ffffff", {255, 255, 255}}, {"#3060A0", {48, 96, 160}},
        {"#0a0B0c", {10, 11, 12}}, {"black", {0, 0, 0}},         {"white", {255, 255, 255}},
        {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}},    {"Grey", {128, 128, 128}},
        {"red", {255, 0, 0}},      {"green", {0, 128, 0}},       {"blue", {0, 0, 255}},
        {"yellow", {255, 255, 0}}, {"magenta", {255, 0, 255}},   {"CYAN", {0, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The joined form is built outside the inner loop because the arguments hold only a
        // pointer into it.
        std::string joined = std::string("--background=") + c.value;
        // Both spellings must give the same colour: the value as the next argument, and the value
        // after an equals sign.
        for (const std::vector<const char*>& arguments :
             {std::vector<const char*>{"--background", c.value, "-o", "p.png"},
              std::vector<const char*>{joined.c_str()}}) {
            CommandLine line = lineOf(arguments);
            // Asserted rather than expected, since the colour means nothing once the line is
            // refused; the usage error is printed to tell why.
            ASSERT_EQ(line.request, Request::run) << line.usageError;
            EXPECT_TRUE(line.options.background);
            const Rgb& got = line.options.backgroundColour;
            EXPECT_EQ(got.red, c.colour.red);
            EXPECT_EQ(got.green, c.colour.green);
            EXPECT_EQ(got.blue, c.colour.blue);
        }
    }
    CommandLine plain = lineOf({"-o", "p.png"});
    EXPECT_FALSE(plain.options.background) << "a picture stays transparent without it";
}

TEST(Background, RefusesWhatIsNoColourAndTheFilesThatDrawNothing) {
    // The message offers "grey" alone, though "gray" is accepted as well.
    const std::string names = "black, white, grey, red, green, blue, yellow, magenta or cyan";
    // The digits must be exactly six after a #: five, seven, three, a letter past f and a missing
    // # are each refused with the value quoted. An empty value after the equals sign counts as no
    // value.
    const struct {
        std::vector<const char*> arguments;
        std::string refusal;
    } cases[] = {
        {{"--background", "pink"}, "--background takes #rrggbb or " + names + ", not 'pink'"},
        {{"--background", "#12345"}, "--background takes #rrggbb or " + names + ", not '#12345'"},
        {{"--background", "#1234567"},
         "--background takes #rrggbb or " + names + ", not '#1234567'"},
        {{"--background", "#12345g"}, "--background takes #rrggbb or " + names + ", not '#12345g'"},
        {{"--background", "123456"}, "--background takes #rrggbb or " + names + ", not '123456'"},
        {{"--background", "#fff"}, "--background takes #rrggbb or " + names + ", not '#fff'"},
        {{"--background"}, "--background needs a value"},
        {{"--background="}, "--background needs a value"},
        {{"--background", "red", "--background", "blue"}, "--background given twice"},
        {{"--background", "red", "-o", "m.glb"},
         "--background is for pictures and clips: a glTF file takes none"},
        {{"--background", "red", "-o", "m.txt"},
         "--background is for pictures and clips: a model file takes none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(refusalOf(c.arguments), c.refusal);
    }
    // An empty refusal means the plan was accepted. These are the counterparts of the two file
    // kinds refused above: no output at all, a picture, a clip, numbered pictures, and a folder of
    // clips.
    for (std::vector<const char*> drawn :
         {std::vector<const char*>{"--background", "red"},
          std::vector<const char*>{"--background", "red", "-o", "p.png"},
          std::vector<const char*>{"--background", "red", "-o", "c.webp"},
          std::vector<const char*>{"--background", "red", "-o", "f-##.png"},
          std::vector<const char*>{"--background", "red", "-o", "out/", "--clip"}})
        EXPECT_EQ(refusalOf(drawn), "") << drawn[drawn.size() - 1];
}
