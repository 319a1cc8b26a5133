<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AddAdapterWindow</name>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="52"/>
        <source>Add an adapter</source>
        <translation>Tilføj en adapter</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="55"/>
        <source>By its password</source>
        <translation>Med dens adgangskode</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="57"/>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>MAC-adressen og enhedsadgangskoden fra adapterens etiket:</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="64"/>
        <source>MAC address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="69"/>
        <source>Device password</source>
        <translation>Enhedsadgangskode</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="70"/>
        <source>Join</source>
        <translation>Tilslut</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="75"/>
        <source>By its button</source>
        <translation>Med dens knap</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="77"/>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Klik på Par, og tryk derefter på parringsknappen på den nye adapter inden for to minutter.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="80"/>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="101"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="104"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="158"/>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Skriv MAC-adressen som seks hex-par, f.eks. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="160"/>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>MAC-adressen skal være en adapters, ikke en gruppeadresse.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="162"/>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>Enhedsadgangskoden skal have 8 til 64 udskrivbare ASCII-tegn.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="180"/>
        <location filename="../adding/add_adapter_window.cpp" line="196"/>
        <location filename="../adding/add_adapter_window.cpp" line="219"/>
        <source>The backend did not answer.</source>
        <translation>Backend svarede ikke.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="182"/>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 er allerede på dette netværk; intet blev sendt.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="226"/>
        <source>Joined the network: %1</source>
        <translation>Tilsluttet netværket: %1</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="227"/>
        <source>%1 joined the network.</source>
        <translation>%1 blev tilsluttet netværket.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="240"/>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Venter på en ny adapter: %1 s tilbage</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="241"/>
        <source>Waiting for %1: %2 s left</source>
        <translation>Venter på %1: %2 s tilbage</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="246"/>
        <source>The watch was ended by another client.</source>
        <translation>Overvågningen blev afsluttet af en anden klient.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="247"/>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>Backend overvåger ikke længere (blev den genstartet?).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="249"/>
        <source>No adapter joined.</source>
        <translation>Ingen adapter blev tilsluttet.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="250"/>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 dukkede ikke op: kontroller adgangskoden, og at adapteren er sat i.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="260"/>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Annulleret: der ventes ikke længere.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="290"/>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>En anden tilslutning eller parring kører; prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="291"/>
        <source>The local adapter did not answer.</source>
        <translation>Den lokale adapter svarede ikke.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="292"/>
        <source>The local adapter did not confirm the request.</source>
        <translation>Den lokale adapter bekræftede ikke anmodningen.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="293"/>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>Den lokale adapter afviste parringsanmodningen (status %1).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="295"/>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>Backend afviste: en scanning skal have fundet den lokale adapter, og MAC-adressen må ikke være den lokale adapters.</translation>
    </message>
</context>
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../widgets/device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Omdøb enheden</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="7"/>
        <location filename="../widgets/device_widget.cpp" line="100"/>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>unavngivet</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="97"/>
        <source>The device name entered is invalid.</source>
        <translation>Det indtastede enhedsnavn er ugyldigt.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <source>Device name is changed successfully</source>
        <translation>Enhedsnavnet er ændret.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device name setting failed</source>
        <translation>Enhedsnavnet kunne ikke ændres.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="66"/>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>Et enhedsnavn har 1 til 12 tegn fra Latin-1: bogstaver, cifre, mellemrum og tegn, herunder vesteuropæiske bogstaver som ä, é, ñ og ß.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="70"/>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>&quot;%1&quot; kan ikke gemmes i enheden.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/assets.cpp" line="131"/>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview kan ikke bruge sin datamappe %1, hvor den gemmer enhedsadgangskoderne, sprogvalget og enhedslisten.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="116"/>
        <source>It cannot be created: %1.</source>
        <translation>Den kan ikke oprettes: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="119"/>
        <source>It is not a folder.</source>
        <translation>Det er ikke en mappe.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="122"/>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>Det er et symbolsk link, som kan pege hvor som helst hen.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="125"/>
        <source>It belongs to another user.</source>
        <translation>Den tilhører en anden bruger.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="128"/>
        <source>It cannot be opened: %1.</source>
        <translation>Den kan ikke åbnes: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="135"/>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Flyt den til side, eller angiv en mappe, der er din egen, i LINEVIEW_DATA_DIR. Lineview starter ikke uden den.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="26"/>
        <source>Powerline link dropped</source>
        <translation>Powerline-forbindelse faldet</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="27"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps nu.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>Powerline device gone</source>
        <translation>Powerline-enhed forsvundet</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>%1 no longer answers.</source>
        <translation>%1 svarer ikke længere.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>New powerline device</source>
        <translation>Ny powerline-enhed</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 er kommet på netværket. Tryk på Opdater i Lineview for at vise den.</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="37"/>
        <source>Plexard cannot be reached: %1</source>
        <translation>Plexard kan ikke nås: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="38"/>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>start Plexard (den ligger ved siden af plexctl og Lineview), eller kontrollér den kørselsmappe, den nævner</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="39"/>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>kør Plexard som root, eller giv den CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="40"/>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard svarer og kan åbne rå sockets.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="41"/>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>gennemsøgt: %1; kablet med bærebølge: %2.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="42"/>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>kun trådløse grænseflader er aktive (%1); powerline-adaptere nås via et kabel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="43"/>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>forbind denne computer med en powerline-adapter med et Ethernet-kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="44"/>
        <source>this host has no Ethernet interface.</source>
        <translation>denne vært har ingen Ethernet-grænseflade.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="45"/>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>forbind en Ethernet-port (eller en USB-Ethernet-adapter) med en powerline-adapter med et kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="46"/>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>ingen kablet grænseflade er aktiv med bærebølge: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="47"/>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>sæt Ethernet-kablet i i begge ender, og aktivér grænsefladen (%1)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="48"/>
        <source>needs the backend</source>
        <translation>kræver backend</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="49"/>
        <source>the scan failed.</source>
        <translation>søgningen mislykkedes.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="50"/>
        <source>the scan failed: %1.</source>
        <translation>søgningen mislykkedes: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="51"/>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>opdater; hvis det mislykkes igen, genstart Plexard</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="52"/>
        <source>no powerline adapter answered on any interface.</source>
        <translation>ingen powerline-adapter svarede på nogen grænseflade.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="53"/>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>kontrollér kablet mellem denne computer og adapteren, at adapteren sidder i en stikkontakt i væggen og dens strømlampe lyser, og at det er en HomePlug AV-adapter; opdater derefter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="54"/>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, model %2, firmware %3.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="55"/>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, model %2, firmware %3, på %4.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="56"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="57"/>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>ingen powerline-adapter svarede på nogen grænseflade (%1).</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="58"/>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>lokal adapter %1 (%2, %3) på %4</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="59"/>
        <source>%1: no adapter answered</source>
        <translation>%1: ingen adapter svarede</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="60"/>
        <source>needs a local adapter</source>
        <translation>kræver en lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="61"/>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>den lokale adapter ser ingen anden adapter: de andre er taget ud, sidder i en filtreret stikdåse eller bruger en anden netværksnøgle.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="62"/>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>sæt de andre i stikkontakter i væggen (ikke i en filtreret stikdåse); en med en anden netværksnøgle tages ind med &quot;Tilføj en adapter&quot; i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="63"/>
        <source>%1 in the network.</source>
        <translation>%1 i netværket.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="64"/>
        <source>none seen before.</source>
        <translation>ingen set før.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="65"/>
        <source>every adapter seen before answered.</source>
        <translation>alle tidligere sete adaptere svarede.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="66"/>
        <source>missing now: %1.</source>
        <translation>mangler nu: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="67"/>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>kontrollér, at den er sat i og har strøm; hvis den blev nulstillet eller flyttet til en anden netværksnøgle: sæt de andre i stikkontakter i væggen (ikke i en filtreret stikdåse); en med en anden netværksnøgle tages ind med &quot;Tilføj en adapter&quot; i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="68"/>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>netværket bruger fabrikkens standardnøgle: enhver adapter i samme elnet slutter sig til det og kan se trafikken.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="69"/>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>angiv din egen netværksadgangskode med sikkerhedsguiden i Lineview eller plexctl set-key</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="70"/>
        <source>the network uses a key of its own.</source>
        <translation>netværket bruger sin egen nøgle.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="71"/>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>ingen historik (plexctl monitor on fører en)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="72"/>
        <source>every link is near its own median.</source>
        <translation>hver forbindelse ligger nær sin egen median.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="73"/>
        <source>far below its median: %1.</source>
        <translation>langt under sin median: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="74"/>
        <source>%1 %2 Mbit/s, median %3</source>
        <translation>%1 %2 Mbit/s, median %3</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="75"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="76"/>
        <source>%1 (bridge)</source>
        <translation>%1 (bro)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="77"/>
        <source>%1 (bond)</source>
        <translation>%1 (bond)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="78"/>
        <source>%1 (port of %2)</source>
        <translation>%1 (port i %2)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="79"/>
        <source>%1 up</source>
        <translation>%1 oppe</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="80"/>
        <source>%1 no carrier</source>
        <translation>%1 uden bærebølge</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="81"/>
        <source>%1 down</source>
        <translation>%1 nede</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="82"/>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>sæt den adapter direkte i en stikkontakt i væggen, væk fra opladere og stikdåser, og sammenlign med plexctl history</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="109"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="311"/>
        <source>What can I do?</source>
        <translation>Hvad kan jeg gøre?</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="119"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="289"/>
        <source>Write a support report...</source>
        <translation>Skriv en supportrapport...</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="121"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="195"/>
        <source>Backend</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="196"/>
        <source>Host interfaces</source>
        <translation>Computerens grænseflader</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="197"/>
        <source>Local adapter</source>
        <translation>Lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="198"/>
        <source>Remote adapters</source>
        <translation>Fjernadaptere</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="199"/>
        <source>Known adapters</source>
        <translation>Kendte adaptere</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="200"/>
        <source>Network key</source>
        <translation>Netværksnøgle</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="201"/>
        <source>Link rates</source>
        <translation>Forbindelseshastigheder</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="218"/>
        <source>Needs attention</source>
        <translation>Kræver handling</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="219"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="220"/>
        <source>Not checked</source>
        <translation>Ikke kontrolleret</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="232"/>
        <source>Next step: %1</source>
        <translation>Næste trin: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="238"/>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="244"/>
        <source>Open the security wizard</source>
        <translation>Åbn sikkerhedsguiden</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="295"/>
        <source>The support report was written to %1.</source>
        <translation>Supportrapporten blev skrevet til %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="297"/>
        <source>The support report could not be written: %1</source>
        <translation>Supportrapporten kunne ikke skrives: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="303"/>
        <source>No powerline adapter was found.</source>
        <translation>Der blev ikke fundet nogen powerline-adapter.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="305"/>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>%1 adaptere fundet, færre end de %2 ved sidste opdatering.</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <location filename="../history/link_history_window.cpp" line="62"/>
        <source>Link history - %1</source>
        <translation>Forbindelseshistorik - %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.h" line="44"/>
        <source>Link history</source>
        <translation>Forbindelseshistorik</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last hour</source>
        <translation>Seneste time</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last day</source>
        <translation>Seneste døgn</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last week</source>
        <translation>Seneste uge</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last year</source>
        <translation>Seneste år</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="68"/>
        <source>Export CSV...</source>
        <translation>Eksportér CSV...</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="83"/>
        <source>Turn monitoring on</source>
        <translation>Slå overvågning til</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>This device</source>
        <translation>Denne enhed</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>All devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <location filename="../history/link_history_window.cpp" line="181"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Event</source>
        <translation>Hændelse</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="108"/>
        <source>Events</source>
        <translation>Hændelser</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="123"/>
        <source>Export the shown span</source>
        <translation>Eksportér det viste tidsrum</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="124"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="165"/>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>Der er endnu ingen historik for denne forbindelse. Plexard fører en, mens overvågningen er slået til.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="184"/>
        <source>Rate (Mbps)</source>
        <translation>Hastighed (Mbps)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="190"/>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="193"/>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="215"/>
        <source>TX min-max</source>
        <translation>TX min-maks</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="216"/>
        <source>RX min-max</source>
        <translation>RX min-maks</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="238"/>
        <source>Drops and absences</source>
        <translation>Fald og fravær</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="257"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="302"/>
        <location filename="../history/link_history_window.cpp" line="313"/>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="330"/>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>Overvågningen er slået til. De første målinger vises inden for et minut.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="333"/>
        <source>Monitoring could not be turned on: %1</source>
        <translation>Overvågningen kunne ikke slås til: %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="284"/>
        <source>Link dropped</source>
        <translation>Forbindelse faldet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="286"/>
        <source>Link recovered</source>
        <translation>Forbindelse genoprettet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="288"/>
        <source>Device gone</source>
        <translation>Enhed forsvundet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="290"/>
        <source>Device back</source>
        <translation>Enhed tilbage</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="292"/>
        <source>New device</source>
        <translation>Ny enhed</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="294"/>
        <source>Default network key</source>
        <translation>Standardnetværksnøgle</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <location filename="../monitor/link_tray.cpp" line="38"/>
        <source>Lineview: reading the network</source>
        <translation>Lineview: læser netværket</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="41"/>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: dårligste forbindelse %1, svarer ikke længere</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="52"/>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: ingen powerline-forbindelse</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="53"/>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: dårligste forbindelse %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <location filename="../map/live_map.cpp" line="59"/>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>En ny enhed er kommet på netværket. Tryk på Opdater for at vise den.</translation>
    </message>
    <message>
        <location filename="../map/live_map.cpp" line="62"/>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>Denne enhed svarer ikke længere. Dens seneste hastigheder vises.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <location filename="../map/main_widget.ui" line="6"/>
        <location filename="../map/main_widget_language.cpp" line="66"/>
        <source>ORBANEX Lineview %1</source>
        <translation>ORBANEX Lineview %1</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="26"/>
        <location filename="../map/main_widget_language.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="27"/>
        <location filename="../map/main_widget.cpp" line="113"/>
        <location filename="../map/main_widget_flows.cpp" line="138"/>
        <location filename="../map/main_widget_flows.cpp" line="162"/>
        <location filename="../map/main_widget_language.cpp" line="69"/>
        <location filename="../map/main_widget_update.cpp" line="31"/>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <location filename="../map/main_widget_update.cpp" line="50"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="30"/>
        <location filename="../map/main_widget_language.cpp" line="70"/>
        <source>Check for Upgrade</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="31"/>
        <location filename="../map/main_widget_language.cpp" line="68"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="39"/>
        <location filename="../map/device_actions.cpp" line="54"/>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="41"/>
        <location filename="../map/device_actions.cpp" line="56"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (servicekvalitet)</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="52"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED off</source>
        <translation>Sluk LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED on</source>
        <translation>Tænd LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="61"/>
        <source>Wireless Configuration</source>
        <translation>Trådløs konfiguration</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="62"/>
        <source>Factory Reset</source>
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="20"/>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="21"/>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="22"/>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="24"/>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="25"/>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="26"/>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="27"/>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="28"/>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="29"/>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="30"/>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="31"/>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="102"/>
        <source>Plexard could not be started from %1.</source>
        <translation>Plexard kunne ikke startes fra %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="114"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview kan ikke nå sin baggrundstjeneste Plexard og kan derfor ikke vise dit powerline-netværk.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="119"/>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="120"/>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="44"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Søger efter powerline-enheder, vent venligst...</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="101"/>
        <source>The last scan failed: %1.</source>
        <translation>Den seneste søgning mislykkedes: %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="100"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="108"/>
        <source>Connectivity will be temporarily lost if you continue with this setting

 Click OK to proceed</source>
        <translation>Forbindelsen afbrydes midlertidigt, hvis du fortsætter med denne indstilling.

 Klik på OK for at fortsætte.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="117"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Forbindelsen afbrydes midlertidigt, hvis du fortsætter med denne indstilling.
 Klik på OK for at fortsætte.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="139"/>
        <source>LED Setting has failed.</source>
        <translation>LED-indstillingen mislykkedes.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned on.</source>
        <translation>LED&apos;en er tændt.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned off.</source>
        <translation>LED&apos;en er slukket.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="148"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>Konfigurationen af enheden (%1) nulstilles til standardindstillingerne, og den eksisterende powerline-forbindelse til denne lokale enhed afbrydes. Klik på OK for at fortsætte.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Device is reset to the factory default</source>
        <translation>Enheden er nulstillet til fabriksindstillingerne.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Factory reset has failed</source>
        <translation>Fabriksnulstillingen mislykkedes.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="209"/>
        <source>The device list was written to %1</source>
        <translation>Enhedslisten er gemt i %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="29"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>FEJL: Der kunne ikke oprettes forbindelse til ORBANEX-serveren.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>Der findes en ny version af ORBANEX-softwaren.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <source>Your software is up-to-date.</source>
        <translation>Din software er opdateret.</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Model: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="216"/>
        <source>%1MAC Address: %2%3</source>
        <translation>%1MAC-adresse: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="217"/>
        <source>%1LED Status: %2%3</source>
        <translation>%1LED-status: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="219"/>
        <source>%1Firmware Version: %2 &lt;br&gt;</source>
        <translation>%1Firmwareversion: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Firmwareversion: ORBANEX %2 %3 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="223"/>
        <source>%1(  %2  )</source>
        <translation>%1(  %2  )</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="229"/>
        <source>%1IP Address: %2%3</source>
        <translation>%1IP-adresse: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="230"/>
        <source>%1SSID: %2%3</source>
        <translation>%1SSID: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="231"/>
        <source>%1Wireless Security Type: %2</source>
        <translation>%1Trådløs sikkerhedstype: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="234"/>
        <source>%1IP Address: %2</source>
        <translation>%1IP-adresse: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="236"/>
        <source>%1USB: %2</source>
        <translation>%1USB: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="246"/>
        <source>%1 un-named %2</source>
        <translation>%1 unavngivet %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Klik på en enhed for at konfigurere den %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Dit netværk bruger standardnøglen%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Dit netværk er beskyttet med en privat nøgle%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Hold markøren over et enhedsikon for at se detaljerede oplysninger om enheden%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1Ingen enheder i netværket%2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="71"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="90"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>Enhedslisten kan gemmes, når søgningen er færdig.</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="97"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>Enhedslisten kunne ikke gemmes i %1: %2</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="44"/>
        <source>Add an adapter</source>
        <translation>Tilføj en adapter</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../security/pwd_widget.ui" line="6"/>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Password</source>
        <translation>Enhedsadgangskode</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Indtast en adgangskode.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>Enhedsadgangskoden er normalt en kode af bogstaver og tal i grupper på fire, adskilt af bindestreger.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[for eksempel: KDRA-MWPE-TZLO-BFSU]. Den står på bagsiden af hver enhed under PWD.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="93"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Dobbeltklik for at angive adgangskoden &gt;</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="124"/>
        <source>un-named</source>
        <translation>unavngivet</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="178"/>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <location filename="../security/pwd_widget.cpp" line="284"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="179"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>Enhedsadgangskoden er forkert. Indtast enhedsadgangskoden igen.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Krypteringsnøglen er ændret.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="285"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Krypteringsnøglen kunne ikke ændres på en eller flere enheder på grund af ugyldig adgangskode.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos/qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (servicekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (servicekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Indstilling 1: efter modtagerens MAC-adresse</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Indstilling 2: efter TCP/UDP-portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Indstilling 3: efter 802.1Q VLAN-tag eller TOS-feltet (Type of Service) i IPv4-headeren</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>VLAN-tag</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>TOS-felt</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="32"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="33"/>
        <location filename="../qos/qos_logic.cpp" line="45"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="34"/>
        <location filename="../qos/qos_logic.cpp" line="43"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="35"/>
        <location filename="../qos/qos_logic.cpp" line="41"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Highest</source>
        <translation>Højest</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>%1 1  %2</source>
        <translation>%1 1  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>QoS Setup</source>
        <translation>QoS-opsætning</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Apply Changes</source>
        <translation>Anvend ændringer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="41"/>
        <source>Destination Mac Address</source>
        <translation>Modtagerens MAC-adresse</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="42"/>
        <source>Destination Port Number</source>
        <translation>Modtagerens portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="76"/>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Indtast MAC-adresse&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Indtast portnummer&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="109"/>
        <location filename="../qos/qos_widget.cpp" line="156"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Vælg prioritet&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="219"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting successful</source>
        <translation>QoS-indstillingen lykkedes</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting failed</source>
        <translation>QoS-indstillingen mislykkedes</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../widgets/scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Vent venligst...</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.cpp" line="20"/>
        <location filename="../widgets/scan_widget.cpp" line="50"/>
        <source>%1 Sec</source>
        <translation>%1 sek.</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <location filename="../security/security_widget.ui" line="6"/>
        <location filename="../security/security_widget.ui" line="9"/>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Trin 1: Vælg enheder</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Trin 2: Vælg en krypteringsnøgle</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Opret en ny nøgle</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Brug standardnøglen</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Trin 3: Anvend ændringer</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Beskyt valgte enheder</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="139"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1Den lokale enhed (%2, %3) kræver ingen adgangskode%4</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="278"/>
        <source>Invalid Entry</source>
        <translation>Ugyldig indtastning</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="279"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>Den indtastede krypteringsnøgle er ugyldig.
Indtast en krypteringsnøgle på 8 til 64 tegn.</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="136"/>
        <location filename="../security/security_widget.cpp" line="297"/>
        <location filename="../security/security_widget.cpp" line="354"/>
        <location filename="../security/security_widget.cpp" line="435"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="297"/>
        <source>There are no devices selected.</source>
        <translation>Der er ikke valgt nogen enheder.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="303"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Forbindelsen afbrydes midlertidigt, hvis du fortsætter med denne indstilling.
Klik på OK for at fortsætte.
</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="305"/>
        <source>The following device(s):
</source>
        <translation>Følgende enheder:
</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="103"/>
        <location filename="../security/security_widget.cpp" line="315"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="355"/>
        <location filename="../security/security_widget.cpp" line="436"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Krypteringsnøglen er ændret.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="356"/>
        <location filename="../security/security_widget.cpp" line="437"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Krypteringsnøglen kunne ikke ændres på en eller flere enheder på grund af ugyldig adgangskode.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="229"/>
        <source>Did not take the key (device password?)</source>
        <translation>Tog ikke nøglen (enhedsadgangskode?)</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="230"/>
        <source>Not moved (no answer)</source>
        <translation>Ikke flyttet (intet svar)</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="104"/>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>Disse adaptere tog ikke den nye nøgle:
%1
Vil du indtaste deres enhedsadgangskoder igen og prøve igen, lade dem blive på den gamle nøgle eller flytte de adaptere, der er flyttet, tilbage til den nuværende nøgle?</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="111"/>
        <source>Retype</source>
        <translation>Indtast igen</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="113"/>
        <source>Leave them behind</source>
        <translation>Lad dem blive</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="114"/>
        <source>Bring back</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="137"/>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>Disse adaptere kunne ikke flyttes tilbage til den nuværende nøgle:
%1</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Trådløs indstilling</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.cpp" line="27"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>Guiden fandt en ikke-konfigureret %1
(%2 %3). Vil du konfigurere
de trådløse indstillinger for denne enhed?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security/security_widget.cpp" line="77"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="78"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="79"/>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="80"/>
        <source>Device Password</source>
        <translation>Enhedsadgangskode</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="148"/>
        <location filename="../security/security_widget.cpp" line="311"/>
        <location filename="../security/security_widget.cpp" line="396"/>
        <source>un-named</source>
        <translation>unavngivet</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Trådløs konfiguration</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="15"/>
        <location filename="../wireless/wireless_widget.cpp" line="41"/>
        <source>Search my ORBANEX Router</source>
        <translation>Søg efter min ORBANEX-router</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Kopiér routerens indstillinger</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="32"/>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>Wireless Setting</source>
        <translation>Trådløs indstilling</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Trådløst netværksnavn (SSID):</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Trådløs sikkerhedstype:</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]+WPA2-PSK[AES]</source>
        <translation>WPA-PSK[TKIP]+WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA2-PSK[AES]</source>
        <translation>WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]</source>
        <translation>WPA-PSK[TKIP]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="37"/>
        <source>Passphrase</source>
        <translation>Adgangssætning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Sikkerhedskryptering (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Godkendelsestype</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="43"/>
        <source>Encryption Strength</source>
        <translation>Krypteringsstyrke</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>64 bits</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>128 bits</source>
        <translation>128 bit</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="45"/>
        <source>Security Encryption (WEP) Key</source>
        <translation>Krypteringsnøgle (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Adgangssætning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Nøgle 1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Nøgle 2</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Nøgle 3</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Nøgle 4</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Avancerede trådløse indstillinger</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>Klik her for avanceret trådløs konfiguration</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="110"/>
        <source>SSID cannot be blank.</source>
        <translation>SSID må ikke være tomt.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="112"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(8-63 tegn eller 64 hexadecimale cifre)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="116"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Indtast 10 hexadecimale cifre (en vilkårlig kombination af 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="118"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Indtast 26 hexadecimale cifre (en vilkårlig kombination af 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="44"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>Hvis du har en ORBANEX-router i dit netværk, tilbyder denne guide til trådløs opsætning 
en hurtig opsætning af %1 som trådløs forstærker. Sørg for, at routeren er 
forbundet til netværket, og klik derefter på </translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="47"/>
        <source> for quick setup.</source>
        <translation> for at starte hurtig opsætning.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="55"/>
        <source>to login to the web page of the %1</source>
        <translation>for at logge ind på websiden for %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="179"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>Guiden til trådløs opsætning fandt en ORBANEX-router med nedenstående indstillinger. Du kan bruge de samme indstillinger på %1, så den bliver en trådløs forstærker for routeren, eller ændre dem for at oprette et separat trådløst netværk.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="184"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Trådløst netværksnavn (SSID): %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="185"/>
        <source>Wireless Security Type : %1</source>
        <translation>Trådløs sikkerhedstype: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="186"/>
        <source>Passphrase : %1</source>
        <translation>Adgangssætning: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="187"/>
        <source>Authentication Type : %1</source>
        <translation>Godkendelsestype: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="188"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Krypteringsstyrke: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="189"/>
        <source>Key : %1</source>
        <translation>Nøgle: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="208"/>
        <source>Invalid Entry</source>
        <translation>Ugyldig indtastning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>No ORBANEX router found</source>
        <translation>Ingen ORBANEX-router fundet</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="260"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Indtast en adgangssætning (højst 32 tegn) for at generere nøglerne.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting successful
</source>
        <translation>Den trådløse indstilling lykkedes
</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting fail</source>
        <translation>Den trådløse indstilling mislykkedes</translation>
    </message>
</context>
</TS>
