/*
 * Puts the help message together from a fixed list of paragraphs, anew at each call.
 */
#include "shell/HelpText.h"

#include <QStringList>

QString helpText() {
    const QStringList paragraphs = {
        QStringLiteral("导入图片：选择要导入的图片，建议使用Png格式"),
        QStringLiteral("保存/载入工程：导入后缀名为.UI_Korvalin_dat的文件"),
        QStringLiteral("生成屏幕大小：指的是手机屏幕大小，只是个参数，方便编程而已，不会影响UI设计"),
        QStringLiteral("生成背景大小：指的是手机背景图大小，可绘制的区域"),
        QStringLiteral("摆放图片：选定左侧图片树形框图片后，双击该节点，将在UI编辑区域内产生1张图片，移动该图片位置。Scroll "
                       "Bar拉动请慢点，以免影响图片位置"),
        QStringLiteral("图层管理器：类似PS中的图层概念，鼠标右键点击图片在弹出的属性栏里面可以设置图片的层级，背景层在最后面"),
    };
    // join puts the separator only between paragraphs, so six of them get five breaks.
    return paragraphs.join(QStringLiteral("\r\r"));
}
