<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translatorcomment>Same as English: a slider&apos;s name, then its value (&quot;Red 200&quot;).</translatorcomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Vantrel toont zijn venster op een bureaublad, en dat is er hier niet: DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) is ingesteld. Start Vantrel vanuit een bureaubladsessie.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Vantrel kon het scherm van het bureaublad niet openen (%1). Start Vantrel vanuit een bureaubladsessie, of controleer of de sessie nog loopt.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overloop van een geheel getal</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fout bij bereikcontrole</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ongeldige klasseconversie</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Een uitgeschakeld of onzichtbaar venster kan de focus niet krijgen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Waarde van rood</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Waarde van groen</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Waarde van blauw</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Vantrel afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Stop: Afsluiten past niet naast de pijl. De schermlezer zegt Afsluiten.</translatorcomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Waarde van de spleetbreedte</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Spleetbreedte</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>De optische spleet (dubbele spleet), geen gleuf.</translatorcomment>
        <translation>Spleet</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Spleet</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Vantrel wordt geladen</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Het start zo.</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Vantrel is gestopt</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Laad de pagina opnieuw, of druk op de knop, om het weer te starten.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Vantrel kon niet worden geladen</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>De bestanden zijn niet volledig aangekomen. Controleer de netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Vantrel is gestopt na een fout</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Laad de pagina opnieuw om het weer te starten.</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Vantrel kan niet vanuit een bestand starten</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Deze pagina is rechtstreeks van de schijf geopend, en browsers laden daarvandaan geen WebAssembly. Open de pagina via een webserver: die van de school, of die van deze computer, gestart in deze map met %1 en geopend op %2.</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Vantrel kan niet in deze browser draaien</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Het heeft WebAssembly en WebGL nodig, die deze browser niet heeft of heeft uitgeschakeld. Actuele versies van Chrome, Edge, Firefox en Safari hebben beide; vraag op een beheerde Chromebook aan de beheerder om WebGL toe te staan.</translation>
    </message>
</context>
</TS>
