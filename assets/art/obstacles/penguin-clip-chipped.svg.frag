<clipPath id="block"><path d="M0,0 L62,0 L66,10 L74,14 L80,24 L92,26 L100,32 L100,100 L0,100 Z"/></clipPath>
