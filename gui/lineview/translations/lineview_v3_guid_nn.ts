<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AddAdapterWindow</name>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="52"/>
        <source>Add an adapter</source>
        <translation>Legg til ein adapter</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="55"/>
        <source>By its password</source>
        <translation>Med passordet</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="57"/>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>MAC-adressa og einingspassordet frå etiketten på adapteren:</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="64"/>
        <source>MAC address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="69"/>
        <source>Device password</source>
        <translation>Einingspassord</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="70"/>
        <source>Join</source>
        <translation>Koples til</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="75"/>
        <source>By its button</source>
        <translation>Med knappen</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="77"/>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Klikk Par, og trykk så på paringsknappen på den nye adapteren innan to minutt.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="80"/>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="101"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="104"/>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="158"/>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Skriv MAC-adressa som seks hex-par, t.d. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="160"/>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>MAC-adressa må vere til ein adapter, ikkje ei gruppeadresse.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="162"/>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>Einingspassordet må ha 8 til 64 skrivbare ASCII-teikn.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="180"/>
        <location filename="../adding/add_adapter_window.cpp" line="196"/>
        <location filename="../adding/add_adapter_window.cpp" line="219"/>
        <source>The backend did not answer.</source>
        <translation>Bakgrunnstenesta svarte ikkje.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="182"/>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 er alt i dette nettverket; ingenting vart sendt.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="226"/>
        <source>Joined the network: %1</source>
        <translation>Kopla til nettverket: %1</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="227"/>
        <source>%1 joined the network.</source>
        <translation>%1 vart kopla til nettverket.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="240"/>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Ventar på ein ny adapter: %1 s att</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="241"/>
        <source>Waiting for %1: %2 s left</source>
        <translation>Ventar på %1: %2 s att</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="246"/>
        <source>The watch was ended by another client.</source>
        <translation>Overvakinga vart avslutta av ein annan klient.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="247"/>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>Bakgrunnstenesta overvakar ikkje lenger (vart ho starta på nytt?).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="249"/>
        <source>No adapter joined.</source>
        <translation>Ingen adapter vart kopla til.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="250"/>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 dukka ikkje opp: sjekk passordet og at adapteren er kopla i.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="260"/>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Avbrote: ingenting vert overvaka lenger.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="290"/>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>Ei anna tilkopling eller paring køyrer; prøv att om ei stund.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="291"/>
        <source>The local adapter did not answer.</source>
        <translation>Den lokale adapteren svarte ikkje.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="292"/>
        <source>The local adapter did not confirm the request.</source>
        <translation>Den lokale adapteren stadfesta ikkje førespurnaden.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="293"/>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>Den lokale adapteren avviste paringsførespurnaden (status %1).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="295"/>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>Bakgrunnstenesta avviste: ei skanning må ha funne den lokale adapteren, og MAC-adressa kan ikkje vere den lokale adapteren si.</translation>
    </message>
</context>
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../widgets/device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Gi enheten nytt navn</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="7"/>
        <location filename="../widgets/device_widget.cpp" line="100"/>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>uten navn</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="97"/>
        <source>The device name entered is invalid.</source>
        <translation>Enhetsnavnet du skrev inn, er ugyldig.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <source>Device name is changed successfully</source>
        <translation>Enhetsnavnet er endret.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device name setting failed</source>
        <translation>Kunne ikke endre enhetsnavnet.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="66"/>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>Eit einingsnamn har 1 til 12 teikn frå Latin-1: bokstavar, siffer, mellomrom og teikn, medrekna vesteuropeiske bokstavar som ä, é, ñ og ß.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="70"/>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>«%1» kan ikkje lagrast i eininga.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/assets.cpp" line="131"/>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview kan ikkje bruke datamappa si %1, der han tek vare på einingspassorda, språkvalet og einingslista.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="116"/>
        <source>It cannot be created: %1.</source>
        <translation>Ho kan ikkje lagast: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="119"/>
        <source>It is not a folder.</source>
        <translation>Det er ikkje ei mappe.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="122"/>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>Det er ei symbolsk lenkje, som kan peike kvar som helst.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="125"/>
        <source>It belongs to another user.</source>
        <translation>Ho høyrer til ein annan brukar.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="128"/>
        <source>It cannot be opened: %1.</source>
        <translation>Ho kan ikkje opnast: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="135"/>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Flytt henne unna, eller gje ei eiga mappe i LINEVIEW_DATA_DIR. Lineview startar ikkje utan henne.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="26"/>
        <source>Powerline link dropped</source>
        <translation>Powerline-sambandet fall</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="27"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: no TX %2 Mbps, RX %3 Mbps.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>Powerline device gone</source>
        <translation>Powerline-eining borte</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>%1 no longer answers.</source>
        <translation>%1 svarar ikkje lenger.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>New powerline device</source>
        <translation>Ny powerline-eining</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 har kome med i nettverket. Trykk på Oppdater i Lineview for å vise henne.</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="37"/>
        <source>Plexard cannot be reached: %1</source>
        <translation>Plexard kan ikkje nåast: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="38"/>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>start Plexard (han ligg ved sida av plexctl og Lineview), eller sjekk køyremappa han nemner</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="39"/>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>køyr Plexard som root, eller gje han CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="40"/>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard svarar og kan opne rå sokkelar.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="41"/>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>gjennomsøkte: %1; kabla med berebølgje: %2.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="42"/>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>berre trådlause grensesnitt er oppe (%1); powerline-adapterar vert nådde over ein kabel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="43"/>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>kopla denne datamaskina til ein powerline-adapter med ein Ethernet-kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="44"/>
        <source>this host has no Ethernet interface.</source>
        <translation>denne verten har ikkje noko Ethernet-grensesnitt.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="45"/>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>kopla ein Ethernet-port (eller ein USB-Ethernet-adapter) til ein powerline-adapter med ein kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="46"/>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>ikkje noko kabla grensesnitt er oppe med berebølgje: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="47"/>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>set Ethernet-kabelen i i begge endar og ta grensesnittet opp (%1)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="48"/>
        <source>needs the backend</source>
        <translation>treng bakgrunnstenesta</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="49"/>
        <source>the scan failed.</source>
        <translation>søket mislukkast.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="50"/>
        <source>the scan failed: %1.</source>
        <translation>søket mislukkast: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="51"/>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>oppdater; viss det mislukkast igjen, start Plexard på nytt</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="52"/>
        <source>no powerline adapter answered on any interface.</source>
        <translation>ingen powerline-adapter svara på noko grensesnitt.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="53"/>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>sjekk kabelen mellom denne datamaskina og adapteren, at adapteren står i ei veggkontakt og at straumlampa lyser, og at det er ein HomePlug AV-adapter; oppdater så</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="54"/>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, modell %2, fastvare %3.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="55"/>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, modell %2, fastvare %3, på %4.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="56"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="57"/>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>ingen powerline-adapter svara på noko grensesnitt (%1).</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="58"/>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>lokal adapter %1 (%2, %3) på %4</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="59"/>
        <source>%1: no adapter answered</source>
        <translation>%1: ingen adapter svara</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="60"/>
        <source>needs a local adapter</source>
        <translation>treng ein lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="61"/>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>den lokale adapteren ser ingen annan adapter: dei andre er kopla frå, står i ei filtrert grenkontakt eller har ein annan nettverksnøkkel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="62"/>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>set dei andre i veggkontaktar (ikkje i ei filtrert grenkontakt); ein med ein annan nettverksnøkkel vert teken inn med «Legg til ein adapter» i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="63"/>
        <source>%1 in the network.</source>
        <translation>%1 i nettverket.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="64"/>
        <source>none seen before.</source>
        <translation>ingen sett før.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="65"/>
        <source>every adapter seen before answered.</source>
        <translation>alle adapterar sett før svara.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="66"/>
        <source>missing now: %1.</source>
        <translation>manglar no: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="67"/>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>sjekk at han er kopla til og har straum; viss han vart nullstilt eller flytta til ein annan nettverksnøkkel: set dei andre i veggkontaktar (ikkje i ei filtrert grenkontakt); ein med ein annan nettverksnøkkel vert teken inn med «Legg til ein adapter» i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="68"/>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>nettverket brukar standardnøkkelen frå fabrikken: kvar adapter i det same straumnettet vert med og kan sjå trafikken.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="69"/>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>set eit eige nettverkspassord med tryggleiksvegvisaren i Lineview eller plexctl set-key</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="70"/>
        <source>the network uses a key of its own.</source>
        <translation>nettverket brukar ein eigen nøkkel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="71"/>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>ingen historikk (plexctl monitor on fører ein)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="72"/>
        <source>every link is near its own median.</source>
        <translation>kvar lenkje ligg nær sin eigen median.</translation>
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
        <translation>%1 (bru)</translation>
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
        <translation>%1 utan berebølgje</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="81"/>
        <source>%1 down</source>
        <translation>%1 nede</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="82"/>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>set den adapteren rett i ei veggkontakt, bort frå ladarar og grenkontaktar, og samanlikn med plexctl history</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="109"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="311"/>
        <source>What can I do?</source>
        <translation>Hva kan jeg gjøre?</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="195"/>
        <source>Backend</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="196"/>
        <source>Host interfaces</source>
        <translation>Maskinens grensesnitt</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="197"/>
        <source>Local adapter</source>
        <translation>Lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="198"/>
        <source>Remote adapters</source>
        <translation>Eksterne adaptere</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="199"/>
        <source>Known adapters</source>
        <translation>Kjente adaptere</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="200"/>
        <source>Network key</source>
        <translation>Nettverksnøkkel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="201"/>
        <source>Link rates</source>
        <translation>Tilkoblingshastigheter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="218"/>
        <source>Needs attention</source>
        <translation>Trenger oppmerksomhet</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="219"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="220"/>
        <source>Not checked</source>
        <translation>Ikke kontrollert</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="232"/>
        <source>Next step: %1</source>
        <translation>Neste trinn: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="238"/>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="244"/>
        <source>Open the security wizard</source>
        <translation>Åpne sikkerhetsveiviseren</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="295"/>
        <source>The support report was written to %1.</source>
        <translation>Supportrapporten ble skrevet til %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="297"/>
        <source>The support report could not be written: %1</source>
        <translation>Supportrapporten kunne ikke skrives: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="303"/>
        <source>No powerline adapter was found.</source>
        <translation>Fant ingen powerline-adapter.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="305"/>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>Fant %1 adaptere, færre enn de %2 ved forrige oppdatering.</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <location filename="../history/link_history_window.cpp" line="62"/>
        <source>Link history - %1</source>
        <translation>Sambandshistorikk - %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.h" line="44"/>
        <source>Link history</source>
        <translation>Sambandshistorikk</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last hour</source>
        <translation>Siste time</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last day</source>
        <translation>Siste døger</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last week</source>
        <translation>Siste veke</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last year</source>
        <translation>Siste år</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="68"/>
        <source>Export CSV...</source>
        <translation>Eksporter CSV...</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="83"/>
        <source>Turn monitoring on</source>
        <translation>Slå på overvaking</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>This device</source>
        <translation>Denne eininga</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>All devices</source>
        <translation>Alle einingar</translation>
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
        <translation>Hending</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Device</source>
        <translation>Eining</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="108"/>
        <source>Events</source>
        <translation>Hendingar</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="123"/>
        <source>Export the shown span</source>
        <translation>Eksporter tidsrommet som blir vist</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="124"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="165"/>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>Dette sambandet har ingen historikk enno. Plexard fører ein medan overvakinga er på.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="184"/>
        <source>Rate (Mbps)</source>
        <translation>Hastigheit (Mbps)</translation>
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
        <translation>Fall og fråvær</translation>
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
        <translation>Kan ikkje skrive %1: %2</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="330"/>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>Overvakinga er på. Dei første målingane kjem innan eitt minutt.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="333"/>
        <source>Monitoring could not be turned on: %1</source>
        <translation>Overvakinga kunne ikkje slåast på: %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="284"/>
        <source>Link dropped</source>
        <translation>Sambandet fall</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="286"/>
        <source>Link recovered</source>
        <translation>Sambandet kom seg</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="288"/>
        <source>Device gone</source>
        <translation>Eininga borte</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="290"/>
        <source>Device back</source>
        <translation>Eininga tilbake</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="292"/>
        <source>New device</source>
        <translation>Ny eining</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="294"/>
        <source>Default network key</source>
        <translation>Standard nettverksnøkkel</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <location filename="../monitor/link_tray.cpp" line="38"/>
        <source>Lineview: reading the network</source>
        <translation>Lineview: les nettverket</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="41"/>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: dårlegaste samband %1, svarar ikkje lenger</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="52"/>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: ikkje noko powerline-samband</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="53"/>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: dårlegaste samband %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <location filename="../map/live_map.cpp" line="59"/>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>Ei ny eining har kome med i nettverket. Trykk på Oppdater for å vise henne.</translation>
    </message>
    <message>
        <location filename="../map/live_map.cpp" line="62"/>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>Denne eininga svarar ikkje lenger. Dei siste hastigheitene hennar blir viste.</translation>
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
        <translation>Oppdater</translation>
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
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="30"/>
        <location filename="../map/main_widget_language.cpp" line="70"/>
        <source>Check for Upgrade</source>
        <translation>Se etter oppdatering</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="31"/>
        <location filename="../map/main_widget_language.cpp" line="68"/>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="39"/>
        <location filename="../map/device_actions.cpp" line="54"/>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="41"/>
        <location filename="../map/device_actions.cpp" line="56"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (tjenestekvalitet)</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="52"/>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED off</source>
        <translation>Slå av LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED on</source>
        <translation>Slå på LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="61"/>
        <source>Wireless Configuration</source>
        <translation>Trådløs konfigurasjon</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="62"/>
        <source>Factory Reset</source>
        <translation>Tilbakestill til fabrikk</translation>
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
        <translation>Gresk</translation>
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
        <translation>Kunne ikke starte Plexard fra %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="114"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview når ikke bakgrunnstjenesten Plexard og kan derfor ikke vise powerline-nettverket ditt.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="119"/>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="120"/>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="44"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Søker etter powerline-enheter, vent litt...</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="101"/>
        <source>The last scan failed: %1.</source>
        <translation>Det siste søket mislyktes: %1.</translation>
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
        <translation>Forbindelsen blir midlertidig brutt hvis du fortsetter med denne innstillingen.

 Klikk OK for å fortsette.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="117"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Forbindelsen blir midlertidig brutt hvis du fortsetter med denne innstillingen.
 Klikk OK for å fortsette.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="139"/>
        <source>LED Setting has failed.</source>
        <translation>LED-innstillingen mislyktes.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned on.</source>
        <translation>LED-en er slått på.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned off.</source>
        <translation>LED-en er slått av.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="148"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>Konfigurasjonen av enheten (%1) blir tilbakestilt til standardinnstillingene, og den eksisterende powerline-forbindelsen til denne lokale enheten blir brutt. Klikk OK for å fortsette.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Device is reset to the factory default</source>
        <translation>Enheten er tilbakestilt til fabrikkinnstillingene.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Factory reset has failed</source>
        <translation>Tilbakestillingen til fabrikkinnstillingene mislyktes.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="209"/>
        <source>The device list was written to %1</source>
        <translation>Enhetslisten er lagret i %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="29"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>FEIL: Kunne ikke koble til ORBANEX-serveren.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>En ny versjon av ORBANEX-programvaren er tilgjengelig.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <source>Your software is up-to-date.</source>
        <translation>Programvaren din er oppdatert.</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Modell: %2%3</translation>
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
        <translation>%1Fastvareversjon: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Fastvareversjon: ORBANEX %2 %3 &lt;br&gt;</translation>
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
        <translation>%1Trådløs sikkerhetstype: %2</translation>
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
        <translation>%1 uten navn %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Klikk på en enhet for å konfigurere den %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Nettverket ditt bruker standardnøkkelen%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Nettverket ditt er sikret med en privat nøkkel%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Hold markøren over et enhetsikon for å se detaljert informasjon om enheten%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1Ingen enheter i nettverket%2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="71"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="90"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>Enhetslisten kan lagres når søket er ferdig.</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="97"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>Kunne ikke lagre enhetslisten i %1: %2</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="44"/>
        <source>Add an adapter</source>
        <translation>Legg til ein adapter</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../security/pwd_widget.ui" line="6"/>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Password</source>
        <translation>Enhetspassord</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Skriv inn et passord.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>Enhetspassordet er vanligvis en kode av bokstaver og tall i grupper på fire, atskilt med bindestrek.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[for eksempel: KDRA-MWPE-TZLO-BFSU]. Det står på baksiden av hver enhet under PWD.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="93"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Dobbeltklikk for å skrive inn passordet &gt;</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="124"/>
        <source>un-named</source>
        <translation>uten navn</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="178"/>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <location filename="../security/pwd_widget.cpp" line="284"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="179"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>Enhetspassordet er feil. Skriv inn enhetspassordet på nytt.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Krypteringsnøkkelen er endret.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="285"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Kunne ikke endre krypteringsnøkkelen på én eller flere enheter på grunn av ugyldig passord.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos/qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (tjenestekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (tjenestekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Innstilling 1: etter mottakerens MAC-adresse</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Innstilling 2: etter TCP/UDP-portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Innstilling 3: etter 802.1Q VLAN-tagg eller TOS-feltet (Type of Service) i IPv4-hodet</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>VLAN-tagg</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>TOS-felt</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Høy</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="35"/>
        <location filename="../qos/qos_logic.cpp" line="41"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Highest</source>
        <translation>Høyest</translation>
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
        <translation>Trinn</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>QoS Setup</source>
        <translation>QoS-oppsett</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Apply Changes</source>
        <translation>Bruk endringene</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="41"/>
        <source>Destination Mac Address</source>
        <translation>Mottakerens MAC-adresse</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="42"/>
        <source>Destination Port Number</source>
        <translation>Mottakerens portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="76"/>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Skriv inn MAC-adresse&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Skriv inn portnummer&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="109"/>
        <location filename="../qos/qos_widget.cpp" line="156"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Velg prioritet&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="219"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting successful</source>
        <translation>QoS-innstillingen er lagret</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting failed</source>
        <translation>QoS-innstillingen mislyktes</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../widgets/scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Vent litt...</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.cpp" line="20"/>
        <location filename="../widgets/scan_widget.cpp" line="50"/>
        <source>%1 Sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <location filename="../security/security_widget.ui" line="6"/>
        <location filename="../security/security_widget.ui" line="9"/>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Trinn 1: Velg enheter</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Trinn 2: Velg en krypteringsnøkkel</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Opprett en ny nøkkel</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Bruk standardnøkkelen</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Trinn 3: Bruk endringene</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Sikre valgte enheter</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="139"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1Den lokale enheten (%2, %3) trenger ikke passord%4</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="278"/>
        <source>Invalid Entry</source>
        <translation>Ugyldig verdi</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="279"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>Krypteringsnøkkelen du skrev inn, er ugyldig.
Skriv inn en krypteringsnøkkel på 8 til 64 tegn.</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="136"/>
        <location filename="../security/security_widget.cpp" line="297"/>
        <location filename="../security/security_widget.cpp" line="354"/>
        <location filename="../security/security_widget.cpp" line="435"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="297"/>
        <source>There are no devices selected.</source>
        <translation>Ingen enheter er valgt.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="303"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Forbindelsen blir midlertidig brutt hvis du fortsetter med denne innstillingen.
Klikk OK for å fortsette.
</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="305"/>
        <source>The following device(s):
</source>
        <translation>Følgende enheter:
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
        <translation>Krypteringsnøkkelen er endret.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="356"/>
        <location filename="../security/security_widget.cpp" line="437"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Kunne ikke endre krypteringsnøkkelen på én eller flere enheter på grunn av ugyldig passord.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="229"/>
        <source>Did not take the key (device password?)</source>
        <translation>Tok ikkje imot nøkkelen (einingspassord?)</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="230"/>
        <source>Not moved (no answer)</source>
        <translation>Ikkje flytta (inkje svar)</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="104"/>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>Desse adapterane tok ikkje imot den nye nøkkelen:
%1
Vil du skrive einingspassorda deira på nytt og prøve igjen, la dei vere på den gamle nøkkelen eller hente adapterane som har flytta seg, tilbake til den noverande nøkkelen?</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="111"/>
        <source>Retype</source>
        <translation>Skriv på nytt</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="113"/>
        <source>Leave them behind</source>
        <translation>La dei vere</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="114"/>
        <source>Bring back</source>
        <translation>Hent tilbake</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="137"/>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>Desse adapterane kunne ikkje hentast tilbake til den noverande nøkkelen:
%1</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Trådløs innstilling</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>Ikke vis denne meldingen igjen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.cpp" line="27"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>Veiviseren fant en ukonfigurert %1
(%2 %3). Vil du konfigurere
de trådløse innstillingene for denne enheten?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security/security_widget.cpp" line="77"/>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="78"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="79"/>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="80"/>
        <source>Device Password</source>
        <translation>Enhetspassord</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="148"/>
        <location filename="../security/security_widget.cpp" line="311"/>
        <location filename="../security/security_widget.cpp" line="396"/>
        <source>un-named</source>
        <translation>uten navn</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Trådløs konfigurasjon</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="15"/>
        <location filename="../wireless/wireless_widget.cpp" line="41"/>
        <source>Search my ORBANEX Router</source>
        <translation>Søk etter ORBANEX-ruteren min</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Kopier ruterens innstillinger</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="32"/>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>Wireless Setting</source>
        <translation>Trådløs innstilling</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Trådløst nettverksnavn (SSID):</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Trådløs sikkerhetstype:</translation>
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
        <translation>Passordfrase</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Sikkerhetskryptering (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Autentiseringstype</translation>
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
        <translation>Krypteringsnøkkel (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Passordfrase</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Generer</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Nøkkel 1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Nøkkel 2</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Nøkkel 3</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Nøkkel 4</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Avanserte trådløse innstillinger</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>Klikk her for avansert trådløs konfigurasjon</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="110"/>
        <source>SSID cannot be blank.</source>
        <translation>SSID kan ikke være tom.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="112"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(8-63 tegn eller 64 heksadesimale sifre)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="116"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Skriv inn 10 heksadesimale sifre (en hvilken som helst kombinasjon av 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="118"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Skriv inn 26 heksadesimale sifre (en hvilken som helst kombinasjon av 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="44"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>Hvis du har en ORBANEX-ruter i nettverket, tilbyr denne veiviseren for trådløst oppsett 
et raskt oppsett av %1 som trådløs forsterker. Kontroller at ruteren er 
koblet til nettverket, og klikk deretter på </translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="47"/>
        <source> for quick setup.</source>
        <translation> for raskt oppsett.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="55"/>
        <source>to login to the web page of the %1</source>
        <translation>for å logge på nettsiden til %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="179"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>Veiviseren for trådløst oppsett fant en ORBANEX-ruter med innstillingene nedenfor. Du kan bruke de samme innstillingene på %1 slik at den blir en trådløs forsterker for ruteren, eller endre dem for å lage et eget trådløst nettverk.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="184"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Trådløst nettverksnavn (SSID): %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="185"/>
        <source>Wireless Security Type : %1</source>
        <translation>Trådløs sikkerhetstype: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="186"/>
        <source>Passphrase : %1</source>
        <translation>Passordfrase: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="187"/>
        <source>Authentication Type : %1</source>
        <translation>Autentiseringstype: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="188"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Krypteringsstyrke: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="189"/>
        <source>Key : %1</source>
        <translation>Nøkkel: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="208"/>
        <source>Invalid Entry</source>
        <translation>Ugyldig verdi</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>No ORBANEX router found</source>
        <translation>Fant ingen ORBANEX-ruter</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="260"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Skriv inn en passordfrase (opptil 32 tegn) for å generere nøklene.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting successful
</source>
        <translation>Den trådløse innstillingen er lagret
</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting fail</source>
        <translation>Den trådløse innstillingen mislyktes</translation>
    </message>
</context>
</TS>
