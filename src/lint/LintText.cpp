/*
 * Turns lint problems into text for people: lintLine writes one as an English line, lintMessage
 * writes the same problem in Chinese, and lintMessageList joins several Chinese lines. Both build
 * severity, subject, fault and remedy in that order, and take the last two from a switch on the
 * rule. The helpers mostly come in pairs, one for each language, and choose their words by the
 * values they are given. Nothing is kept between calls; the words rest on the fields the checks
 * filled in for the rule, so the two sides must agree on what value, a and b hold.
 */
#include "lint/LintText.h"

#include "export/UIPosExport.h"

namespace {

QString quoted(const QString& s) { return u'"' + s + u'"'; }

// The number is used for pictures, tiles and blocks; the two record files have none. Reserved has
// no words here and gives an empty string, so holderEn deals with it before it calls this.
QString kindEn(TLintSubject s, int number) {
    switch (s) {
    case TLintSubject::Picture:
        return QStringLiteral("picture %1").arg(number);
    case TLintSubject::Tile:
        return QStringLiteral("tile %1").arg(number);
    case TLintSubject::Block:
        return QStringLiteral("block %1").arg(number);
    case TLintSubject::TileRecords:
        return QStringLiteral("tile record file");
    case TLintSubject::BlockRecords:
        return QStringLiteral("block record file");
    case TLintSubject::Reserved:
        break;
    }
    return {};
}

// Mirrors kindEn case by case; a new subject needs its words in both, or its line names no kind.
QString kindZh(TLintSubject s, int number) {
    switch (s) {
    case TLintSubject::Picture:
        return QStringLiteral("图片 %1").arg(number);
    case TLintSubject::Tile:
        return QStringLiteral("图块 %1").arg(number);
    case TLintSubject::Block:
        return QStringLiteral("自定义UI图块 %1").arg(number);
    case TLintSubject::TileRecords:
        return QStringLiteral("图块记录文件");
    case TLintSubject::BlockRecords:
        return QStringLiteral("自定义UI图块记录文件");
    case TLintSubject::Reserved:
        break;
    }
    return {};
}

QString subjectEn(TLintSubject s, int number, const QString& name) { return kindEn(s, number) + u' ' + quoted(name); }
QString subjectZh(TLintSubject s, int number, const QString& name) {
    return kindZh(s, number) + QStringLiteral(" “") + name + QStringLiteral("”");
}

// c.what changes its meaning with the fault: the character at fault, the keyword or macro met, or
// for NotNormalized the form the name should have. Empty, LeadingDigit and Space do not use it.
QString faultEn(const TNameCheck& c) {
    switch (c.fault) {
    case TNameFault::Empty:
        return QStringLiteral("the name is empty");
    case TNameFault::LeadingDigit:
        return QStringLiteral("the name starts with a digit");
    case TNameFault::Space:
        return QStringLiteral("the name holds a space");
    case TNameFault::Character:
        return QStringLiteral("the name holds the character %1").arg(quoted(c.what));
    case TNameFault::Keyword:
        return QStringLiteral("%1 is a keyword of Java or C++").arg(quoted(c.what));
    case TNameFault::NotNormalized:
        return QStringLiteral("the name is not in Unicode normal form C (that is %1)").arg(quoted(c.what));
    case TNameFault::Macro:
        return QStringLiteral("%1 is a macro of C or C++").arg(quoted(c.what));
    case TNameFault::Reserved:
        // Two underscores are told as held anywhere in the name, any other reserved text as its
        // beginning, hence the two wordings. With _A in c.what the message says that the name
        // starts with "_A".
        return c.what == u"__" ? QStringLiteral("the name holds \"__\", which C++ reserves")
                               : QStringLiteral("the name starts with %1, which C++ reserves").arg(quoted(c.what));
    case TNameFault::None:
        break;
    }
    return {};
}

QString faultZh(const TNameCheck& c) {
    switch (c.fault) {
    case TNameFault::Empty:
        return QStringLiteral("名称为空");
    case TNameFault::LeadingDigit:
        return QStringLiteral("名称以数字开头");
    case TNameFault::Space:
        return QStringLiteral("名称含有空格");
    case TNameFault::Character:
        return QStringLiteral("名称含有字符“%1”").arg(c.what);
    case TNameFault::Keyword:
        return QStringLiteral("“%1”是 Java 或 C++ 的关键字").arg(c.what);
    case TNameFault::NotNormalized:
        return QStringLiteral("名称不是 Unicode 规范形式 C（应为“%1”）").arg(c.what);
    case TNameFault::Macro:
        return QStringLiteral("“%1”是 C 或 C++ 的宏名").arg(c.what);
    case TNameFault::Reserved:
        return c.what == u"__" ? QStringLiteral("名称含有 C++ 保留的“__”")
                               : QStringLiteral("名称以 C++ 保留的“%1”开头").arg(c.what);
    case TNameFault::None:
        break;
    }
    return {};
}

// NotNormalized offers the normal form itself as the new name. The default covers the faults that
// the same advice mends: empty, leading digit, space, character and keyword.
QString renameEn(const TNameCheck& c) {
    switch (c.fault) {
    case TNameFault::NotNormalized:
        return QStringLiteral("type the name again, or rename it %1").arg(quoted(c.what));
    case TNameFault::Macro:
    case TNameFault::Reserved:
        return QStringLiteral("rename it, for example with a lower-case letter or a prefix of your own");
    default:
        return QStringLiteral("rename it with letters, digits and _ only, not starting with a digit, and not a keyword");
    }
}

QString renameZh(const TNameCheck& c) {
    switch (c.fault) {
    case TNameFault::NotNormalized:
        return QStringLiteral("请重新输入名称，或改为“%1”").arg(c.what);
    case TNameFault::Macro:
    case TNameFault::Reserved:
        return QStringLiteral("请重新命名，例如用小写字母或自己的前缀");
    default:
        return QStringLiteral("请只用字母、数字和下划线命名，不以数字开头，也不用关键字");
    }
}

// Four hexadecimal digits, filled with zeros: a tab gives U+0009, character 31 gives U+001F, an
// empty string U+0000. The first UTF-16 unit is enough, as the control characters of Unicode all
// lie below U+00A0.
QString codePoint(const QString& c) {
    return QStringLiteral("U+%1").arg(uint(c.isEmpty() ? 0 : c[0].unicode()), 4, 16, QChar(u'0')).toUpper();
}

// Tells apart what stringBreaker returns. A text that starts with ? must be a trigraph, since a
// lone ? is not returned; what is left after the three tests is a control character, shown by its
// code because it cannot be seen in print.
QString breakerEn(const QString& what) {
    if (what == u"\"") return QStringLiteral("a quotation mark");
    if (what == u"\\") return QStringLiteral("a backslash");
    if (what.startsWith(u'?')) return QStringLiteral("the trigraph %1").arg(quoted(what));
    return QStringLiteral("the control character %1").arg(codePoint(what));
}

QString breakerZh(const QString& what) {
    if (what == u"\"") return QStringLiteral("引号");
    if (what == u"\\") return QStringLiteral("反斜杠");
    if (what.startsWith(u'?')) return QStringLiteral("三字符组“%1”").arg(what);
    return QStringLiteral("控制字符 %1").arg(codePoint(what));
}

QString anchorEn(TExportAnchor a) {
    switch (a) {
    case TExportAnchor::TopLeft:
        return QStringLiteral("the top-left anchor");
    case TExportAnchor::BottomLeft:
        return QStringLiteral("the bottom-left anchor");
    case TExportAnchor::Centre:
        break;
    }
    return QStringLiteral("the centre anchor");
}

QString anchorZh(TExportAnchor a) {
    switch (a) {
    case TExportAnchor::TopLeft:
        return QStringLiteral("左上角锚点");
    case TExportAnchor::BottomLeft:
        return QStringLiteral("左下角锚点");
    case TExportAnchor::Centre:
        break;
    }
    return QStringLiteral("居中锚点");
}

// Reserved stands for the names the Linter entered itself. The picture list is known by its array
// name; the others, the class name and that name with the values suffix, read as the class itself.
QString holderEn(const TLintProblem& p) {
    if (p.otherSubject != TLintSubject::Reserved) return kindEn(p.otherSubject, p.otherNumber);
    return p.arrayName != UIPosNames::kPictures ? QStringLiteral("the class itself") : QStringLiteral("the picture list");
}

QString holderZh(const TLintProblem& p) {
    if (p.otherSubject != TLintSubject::Reserved) return kindZh(p.otherSubject, p.otherNumber);
    return p.arrayName != UIPosNames::kPictures ? QStringLiteral("类名本身") : QStringLiteral("图片列表");
}

}  // namespace

// A full line reads: error: tile 5 "door": the array "door" is already declared by tile 2; give it
// a name of its own.
QString lintLine(const TLintProblem& p) {
    const QString severity = p.severity == TLintSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning");
    const QString who = subjectEn(p.subject, p.number, p.name);
    // Both stay empty for a rule without a case, so a new rule needs a case here and in
    // lintMessage.
    QString what, todo;
    switch (p.rule) {
    case TLintRule::BadName:
        // Two texts go in by one arg call, which fills both places at once. In a chain, a %2
        // inside the first text would be taken for a place.
        what = QStringLiteral("%1, so the array %2 does not compile").arg(faultEn(p.nameCheck), quoted(p.arrayName));
        todo = renameEn(p.nameCheck);
        break;
    case TLintRule::DuplicateName:
        what = QStringLiteral("the array %1 is already declared by %2").arg(quoted(p.arrayName), holderEn(p));
        todo = QStringLiteral("give it a name of its own");
        break;
    case TLintRule::UnwritableName:
        what = QStringLiteral("the name cannot be written in code page 936; the export would write %1")
                   .arg(quoted(p.written));
        todo = p.subject == TLintSubject::Picture
                   ? QStringLiteral("rename the picture file with characters of code page 936 and import it again")
                   : QStringLiteral("rename it");
        break;
    case TLintRule::NoSuchPicture:
        what = QStringLiteral("its picture number %1 names no picture (the project has %2)").arg(p.a).arg(p.b);
        todo = QStringLiteral("choose its picture again in its properties window");
        break;
    case TLintRule::PictureMissing:
        what = QStringLiteral("the file is not in the project's folder, or is not a readable PNG");
        todo = QStringLiteral("put the picture beside the project files");
        break;
    case TLintRule::BadPictureName:
        what = QStringLiteral("the file name holds %1, which breaks its string in the code")
                   .arg(breakerEn(p.nameCheck.what));
        todo = QStringLiteral("rename the picture file and import it again");
        break;
    case TLintRule::OutOfRange:
        // The texts come last in the chain, so that no later arg reads a % in a device name as a
        // place. They fill the lowest places left, %3 and %4; without a device %4 is empty.
        what = QStringLiteral("its %1 would be exported as %2 with %3%4, outside the int range -2147483648 to "
                              "2147483647, so the code does not compile")
                   .arg(QChar(p.axis))
                   .arg(p.value)
                   .arg(anchorEn(p.anchor), p.device.isEmpty() ? QString() : QStringLiteral(" on ") + p.device);
        todo = QStringLiteral("move it nearer to the background, or make it smaller");
        break;
    case TLintRule::RecordsPastTable:
        what = QStringLiteral("%1 records past the table's %2 were not read").arg(p.value).arg(kTableEntries);
        todo = QStringLiteral("keep a copy of the file: a save writes only the records read");
        break;
    case TLintRule::CutRecord:
        what = QStringLiteral("it ends with %1 bytes of a record cut short, which were not read").arg(p.a);
        todo = QStringLiteral("keep a copy of the file: a save writes only the records read");
        break;
    case TLintRule::OutsideBackground:
        what = QStringLiteral("it lies wholly outside the %1 x %2 background").arg(p.a).arg(p.b);
        todo = QStringLiteral("move it onto the background, or enlarge the background");
        break;
    case TLintRule::EmptyBlock:
        what = QStringLiteral("it is %1 x %2 pixels, with no area").arg(p.a).arg(p.b);
        todo = QStringLiteral("give it a width and a height in its properties window");
        break;
    case TLintRule::SmallBlock:
        what = QStringLiteral("it is %1 x %2 pixels, too small to touch").arg(p.a).arg(p.b);
        // %1 stands twice and one arg fills both: 44 x 44.
        todo = QStringLiteral("make it at least %1 x %1 pixels").arg(kMinTouchSide);
        break;
    // The braces give side a scope of its own; without them a case added below would jump past its
    // initialisation, which C++ forbids.
    case TLintRule::StretchCut: {
        const QString side = p.axis == u'y' ? QStringLiteral("high") : QStringLiteral("wide");
        // %2 also stands twice. With axis y and a value of -20 it reads: it would be -20 pixels
        // high on the device, so it is laid out 0 pixels high there.
        what = QStringLiteral("stretched with its parent, it would be %1 pixels %2 on %3, so it is laid out 0 pixels %2 there")
                   .arg(p.value)
                   .arg(side, p.device);
        todo = QStringLiteral("make it smaller, or give it a rule other than stretch on that axis");
        break;
    }
    }
    return severity + QStringLiteral(": ") + who + QStringLiteral(": ") + what + QStringLiteral("; ") + todo;
}

// Reads the same fields as lintLine, rule by rule, and puts full-width marks between the parts.
// When a field changes its meaning, both functions have to follow.
QString lintMessage(const TLintProblem& p) {
    const QString severity = p.severity == TLintSeverity::Error ? QStringLiteral("错误") : QStringLiteral("警告");
    const QString who = subjectZh(p.subject, p.number, p.name);
    QString what, todo;
    switch (p.rule) {
    case TLintRule::BadName:
        what = QStringLiteral("%1，数组 %2 无法编译").arg(faultZh(p.nameCheck), p.arrayName);
        todo = renameZh(p.nameCheck);
        break;
    case TLintRule::DuplicateName:
        what = QStringLiteral("数组 %1 已由%2声明").arg(p.arrayName, holderZh(p));
        todo = QStringLiteral("请另取一个名称");
        break;
    case TLintRule::UnwritableName:
        what = QStringLiteral("名称无法用代码页936写出，输出的将是“%1”").arg(p.written);
        todo = p.subject == TLintSubject::Picture ? QStringLiteral("请用代码页936中的字符重命名图片文件后重新载入")
                                                  : QStringLiteral("请重新命名");
        break;
    case TLintRule::NoSuchPicture:
        what = QStringLiteral("图片编号 %1 没有对应的图片（工程共有 %2 张图片）").arg(p.a).arg(p.b);
        todo = QStringLiteral("请在图块属性窗口中重新选择图片");
        break;
    case TLintRule::PictureMissing:
        what = QStringLiteral("工程文件夹中找不到该图片文件，或无法读取");
        todo = QStringLiteral("请把图片放在工程文件旁");
        break;
    case TLintRule::BadPictureName:
        what = QStringLiteral("文件名含有%1，代码中的字符串会被破坏").arg(breakerZh(p.nameCheck.what));
        todo = QStringLiteral("请重命名图片文件后重新载入");
        break;
    case TLintRule::OutOfRange:
        // The numbers, not the order in the sentence, tie places to arguments: %4, the device,
        // opens the sentence but is filled last. Without a device it is empty and the sentence
        // begins with the anchor phrase.
        what = QStringLiteral("%4使用%1时输出的 %2 值为 %3，超出 int 范围 -2147483648 至 2147483647，代码无法编译")
                   .arg(anchorZh(p.anchor), QChar(p.axis))
                   .arg(p.value)
                   .arg(p.device.isEmpty() ? QString() : QStringLiteral("在 %1 上").arg(p.device));
        todo = QStringLiteral("请把它移近背景，或缩小它");
        break;
    case TLintRule::RecordsPastTable:
        // The table's size is %1 and the count of lost records %2, the other way round from
        // lintLine, to suit the word order.
        what = QStringLiteral("表中 %1 条之后的 %2 条记录未读入").arg(kTableEntries).arg(p.value);
        todo = QStringLiteral("请保留该文件的副本：保存只写出已读入的记录");
        break;
    case TLintRule::CutRecord:
        what = QStringLiteral("末尾有 %1 字节的不完整记录，未读入").arg(p.a);
        todo = QStringLiteral("请保留该文件的副本：保存只写出已读入的记录");
        break;
    case TLintRule::OutsideBackground:
        what = QStringLiteral("完全在 %1 × %2 的背景之外").arg(p.a).arg(p.b);
        todo = QStringLiteral("请移到背景上，或加大背景");
        break;
    case TLintRule::EmptyBlock:
        what = QStringLiteral("大小为 %1 × %2 像素，没有面积").arg(p.a).arg(p.b);
        todo = QStringLiteral("请在属性窗口中设置宽和高");
        break;
    case TLintRule::SmallBlock:
        what = QStringLiteral("大小为 %1 × %2 像素，太小，难以点中").arg(p.a).arg(p.b);
        todo = QStringLiteral("请至少设为 %1 × %1 像素").arg(kMinTouchSide);
        break;
    case TLintRule::StretchCut:
        // The device comes first, then the side, then the size, so value fills %3 here but %1 in
        // lintLine.
        what = QStringLiteral("随父级拉伸后，在 %1 上%2将为 %3 像素，已按 0 像素排布")
                   .arg(p.device, p.axis == u'y' ? QStringLiteral("高度") : QStringLiteral("宽度"))
                   .arg(p.value);
        todo = QStringLiteral("请把它改小，或在该方向上改用拉伸以外的规则");
        break;
    }
    return severity + QStringLiteral("：") + who + QStringLiteral("：") + what + QStringLiteral("；") + todo;
}

// Writes at most shown messages, then one line with the number of the rest: of 12 problems with
// shown at 10, ten are written and the last line counts 2. An empty list gives an empty string.
QString lintMessageList(const std::vector<TLintProblem>& problems, int shown) {
    QStringList lines;
    const int n = int(problems.size());
    for (int i = 0; i < n && i < shown; ++i) lines << lintMessage(problems[size_t(i)]);
    if (n > shown) lines << QStringLiteral("……另有 %1 个问题").arg(n - shown);
    return lines.join(u'\n');
}
