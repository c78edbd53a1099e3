<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translation>%1 %2ēx</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Våñţřéļ šĥöŵš îţš ŵîñðöŵ öñ å ðéšķţöp, åñð ţĥéřé îš ñöñé ĥéřé: ñéîţĥéř ÐÎŠPĻÅÝ (X11) ñöř ŴÅÝĻÅÑÐ_ÐÎŠPĻÅÝ (Ŵåýļåñð) îš šéţ. Šţåřţ îţ fřöm å ðéšķţöp šéššîöñ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēx</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Våñţřéļ çöûļð ñöţ öpéñ ţĥé ðéšķţöp&apos;š ðîšpļåý (%1). Šţåřţ îţ fřöm å ðéšķţöp šéššîöñ, öř çĥéçķ ţĥåţ ţĥé šéššîöñ îš šţîļļ řûññîñĝ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåē</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Ûñķñöŵñ éřřöřēxţřåē</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Îñţéĝéř övéřfļöŵēxţřåēx</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Řåñĝé çĥéçķ éřřöřēxţřåēx</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Îñvåļîð çļåšš ţýpéçåšţēxţřåēxţř</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Çåññöţ föçûš å ðîšåƀļéð öř îñvîšîƀļé ŵîñðöŵēxţřåēxţřåēxţřåēxţ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Řéð våļûéēxţř</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Ĝřééñ våļûéēxţřå</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Ɓļûé våļûéēxţř</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Řéðēx</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Ĝřééñēx</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Ɓļûéēx</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Éxîţēx</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Çļöšé Våñţřéļēxţřåē</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translation>Éxîţēx</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Šļîţ ŵîðţĥ våļûéēxţřåēx</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Řéðēx</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Ĝřééñēx</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Ɓļûéēx</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Šļîţ ŵîðţĥēxţř</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translation>Šļîţēx</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Šļîţēx</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Våñţřéļ îš ļöåðîñĝēxţřåēxţ</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Îţ šţåřţš îñ å möméñţ.ēxţřåēxţř</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Våñţřéļ ĥåš éñðéðēxţřåēx</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Řéļöåð ţĥé påĝé, öř přéšš ţĥé ƀûţţöñ, ţö šţåřţ îţ åĝåîñ.ēxţřåēxţřåēxţřåēxţřåēxţ</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Šţåřţ åĝåîñēxţřå</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Våñţřéļ çöûļð ñöţ ƀé ļöåðéðēxţřåēxţřåē</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>Îţš fîļéš ðîð ñöţ åřřîvé ŵĥöļé. Çĥéçķ ţĥé ñéţŵöřķ çöññéçţîöñ, ţĥéñ ţřý åĝåîñ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåē</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Ţřý åĝåîñēxţř</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Våñţřéļ šţöppéð åfţéř åñ éřřöřēxţřåēxţřåēx</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Řéļöåð ţĥé påĝé ţö šţåřţ îţ åĝåîñ.ēxţřåēxţřåēxţř</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Våñţřéļ çåññöţ šţåřţ fřöm å fîļéēxţřåēxţřåēxţ</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Ţĥîš påĝé ŵåš öpéñéð šţřåîĝĥţ fřöm ţĥé ðîšķ, åñð ƀřöŵšéřš ðö ñöţ ļöåð ŴéƀÅššémƀļý fřöm ţĥéřé. Öpéñ îţ fřöm å ŵéƀ šéřvéř: ţĥé šçĥööļ&apos;š, öř ţĥîš çömpûţéř&apos;š, šţåřţéð îñ ţĥîš föļðéř ŵîţĥ %1 åñð öpéñéð åţ %2.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēx</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Våñţřéļ çåññöţ řûñ îñ ţĥîš ƀřöŵšéřēxţřåēxţřåēxţř</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Îţ ñééðš ŴéƀÅššémƀļý åñð ŴéƀĜĻ, ŵĥîçĥ ţĥîš ƀřöŵšéř ļåçķš öř ĥåš ţûřñéð öff. Çûřřéñţ véřšîöñš öf Çĥřömé, Éðĝé, Fîřéföx åñð Šåfåřî ĥåvé ƀöţĥ; öñ å måñåĝéð Çĥřöméƀööķ, åšķ ŵĥöévéř ļööķš åfţéř îţ ţö åļļöŵ ŴéƀĜĻ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţ</translation>
    </message>
</context>
</TS>
