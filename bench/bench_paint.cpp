// The cost of one full paint of the window on Qt's offscreen platform, against
// filling an image of the same size as the floor:
//   windowPaint  what the window itself paints: its background and the mix or
//                the slit view (the fill and the slit rectangles);
//   repaint      the same with the controls on top, into the backing store,
//                as a change on screen costs it.
#include "main.h"
#include "setup.h"
#include "support/application.h"

#include <QImage>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

TForm1 *showForm(QSize size, bool slit)
{
    if (!Form1)
        Application::instance()->createForm(Form1);
    Application::instance()->showMainForm();
    Form1->showNormal();
    Form1->setGeometry(QRect(QPoint(0, 0), size));
    if (!QTest::qWaitForWindowExposed(Form1))
        qFatal("The window was not shown");
    Form1->RBar->setValue(255 - 200);
    Form1->GBar->setValue(255 - 120);
    Form1->BBar->setValue(255 - 40);
    Form1->SlitBar->setValue(50 - 20);
    Form1->SlitBox->setChecked(slit);
    // Let the changes settle, so that every measured paint is alike.
    Form1->repaint();
    QCoreApplication::processEvents();
    Form1->repaint();
    return Form1;
}

void fillFloor(benchmark::State &state)
{
    QImage image(QSize(int(state.range(0)), int(state.range(1))), QImage::Format_RGB32);
    const QColor colour(200, 120, 40);
    for (auto _ : state) {
        image.fill(colour);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void windowPaint(benchmark::State &state, bool slit)
{
    TForm1 *form = showForm(QSize(int(state.range(0)), int(state.range(1))), slit);
    QImage image(form->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::ClobberMemory();
    }
    if (form->SlitBox->isChecked() != slit || form->width() != state.range(0))
        state.SkipWithError("the window changed while it was measured");
}

void repaint(benchmark::State &state, bool slit)
{
    TForm1 *form = showForm(QSize(int(state.range(0)), int(state.range(1))), slit);
    for (auto _ : state) {
        form->repaint();
        benchmark::ClobberMemory();
    }
    if (form->SlitBox->isChecked() != slit || form->width() != state.range(0))
        state.SkipWithError("the window changed while it was measured");
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(fillFloor)->Apply(sizes);
BENCHMARK_CAPTURE(windowPaint, mix, false)->Apply(sizes);
BENCHMARK_CAPTURE(windowPaint, slit, true)->Apply(sizes);
BENCHMARK_CAPTURE(repaint, mix, false)->Apply(sizes);
BENCHMARK_CAPTURE(repaint, slit, true)->Apply(sizes);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VANTREL_OFFSCREEN_CONFIG);
    Application application(argv[0]);
    setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    Form1 = nullptr;
    return 0;
}
